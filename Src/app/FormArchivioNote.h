// The archive of saved notes: every note of the notes folder in a list that the
// user narrows by typing (a party, a codice fiscale, an office, a subject code, a
// date), sorts by any column and acts on by keyboard: open, print again, show in
// the file manager, move to the bin and back. The list comes from the index at
// once and is brought up to date off the interface thread.
#pragma once

#include "Src/model/ArchivioNote.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class QThread;
class TKoBitBtn;
class TModelloArchivio;
class TDescrizioniOggetti;

class TFrmArchivioNote : public QDialog {
    Q_OBJECT
public:
    // Apri: opens a note in the wizard, as "Apri nota salvata" does. NuovaDa:
    // starts a new note from a saved one (none: the command is not offered).
    TFrmArchivioNote(const QString &CartellaNote, std::function<void(const QString &)> Apri,
                     QWidget *Owner = nullptr, std::function<void(const QString &)> NuovaDa = {});
    ~TFrmArchivioNote() override;

    QLineEdit *edCerca = nullptr;
    QTableView *grNote = nullptr;
    QCheckBox *cbCestino = nullptr;
    TKoBitBtn *btApri = nullptr;
    TKoBitBtn *btNuovaDa = nullptr;
    TKoBitBtn *btRistampa = nullptr;
    TKoBitBtn *btMostra = nullptr;
    TKoBitBtn *btCestino = nullptr;
    TKoBitBtn *btEsci = nullptr;
    QLabel *lbStato = nullptr;

    // The notes listed, after the search, in the order shown.
    QStringList NomiElencati() const;
    // True once the list is up to date with the folder.
    bool Aggiornato() const { return FAggiornato; }

signals:
    void ArchivioAggiornato();

protected:
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    QString CartellaElencata() const;
    void Aggiorna();
    void Applica(const TArchivio &A);
    const TVoceArchivio *Corrente() const;
    void btApriClick();
    void btNuovaDaClick();
    void btRistampaClick();
    void btMostraClick();
    void btCestinoClick();
    void AggiornaComandi();

    QString FCartella;
    std::function<void(const QString &)> FApri;
    std::function<void(const QString &)> FNuovaDa;
    TModelloArchivio *FModello = nullptr;
    QSortFilterProxyModel *FFiltro = nullptr;
    QFileSystemWatcher *FOsservatore = nullptr;
    QThread *FLavoro = nullptr;
    // The subjects' descriptions, read once and shared with the reading behind the list.
    std::shared_ptr<const TDescrizioniOggetti> FOggetti;
    bool FAncora = false;   // the folder changed while the list was being brought up to date
    bool FAggiornato = false;
};
