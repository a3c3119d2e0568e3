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

class TFrmArchivioNote : public QDialog {
    Q_OBJECT
public:
    // Apri: opens a note in the wizard, as "Apri nota salvata" does.
    TFrmArchivioNote(const QString &CartellaNote, std::function<void(const QString &)> Apri,
                     QWidget *Owner = nullptr);
    ~TFrmArchivioNote() override;

    QLineEdit *edCerca = nullptr;
    QTableView *grNote = nullptr;
    QCheckBox *cbCestino = nullptr;
    TKoBitBtn *btApri = nullptr;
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
    void btRistampaClick();
    void btMostraClick();
    void btCestinoClick();
    void AggiornaComandi();

    QString FCartella;
    std::function<void(const QString &)> FApri;
    TModelloArchivio *FModello = nullptr;
    QSortFilterProxyModel *FFiltro = nullptr;
    QFileSystemWatcher *FOsservatore = nullptr;
    QThread *FLavoro = nullptr;
    bool FAncora = false;   // the folder changed while the list was being brought up to date
    bool FAggiornato = false;
};
