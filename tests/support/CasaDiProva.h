// The private folder of a test: what every test that saves, reopens or prints a
// note needs around it, in one place.
#pragma once

#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// For its lifetime the program works in a temporary folder: the private folder
// ("privata/", with its "Note"), the runtime folder the prints go into (private to
// the user, as the system makes it), the reference tables read from the delivered
// files beside the program (ExePath: the source tree's "data/"), notes saved and
// reopened. Everything it changed is put back as it was when it goes.
class TCasaDiProva {
public:
    // The reference tables read on creation.
    enum TTabella : unsigned {
        tabNessuna = 0,
        tabUffici = 1,
        tabComuni = 2,
        tabNazioni = 4,
        tabContribUnif = 8,   // the fee table and its brackets
        tabTutte = 15,
    };

    explicit TCasaDiProva(unsigned Tabelle = tabNessuna);
    ~TCasaDiProva();
    TCasaDiProva(const TCasaDiProva &) = delete;
    TCasaDiProva &operator=(const TCasaDiProva &) = delete;

    bool Valida() const { return FDir.isValid(); }
    // A path inside the temporary folder (outside the private folder).
    QString Percorso(const QString &Nome) const { return FDir.filePath(Nome); }
    QString Radice() const { return FDir.path(); }
    // The runtime folder the user's prints go into.
    QString CartellaTmp() const { return Percorso(QStringLiteral("tmp")); }
    // The print into a new folder "stampaN" of its own, no browser opened.
    TOpzioniStampa StampaSenzaBrowser();

private:
    QTemporaryDir FDir;
    unsigned FTabelle;
    int FStampe = 0;
    QString FVecchioPrivate, FVecchioExe;
    QByteArray FVecchioTmp;
    bool FVecchioNoOpenSave;
    TGlobUffGiud FVecchiUffici;
    TGlobComuni FVecchiComuni;
    TGlobNazioni FVecchieNazioni;
    TGlobContribUnif FVecchioContribUnif;
    TGlobContribUnifScaglioni FVecchiScaglioni;
};
