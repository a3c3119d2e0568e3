// One way for the end-to-end tests to run the program: a private folder of their
// own, the wizard started on a new or a reopened note with the stand-in user at
// the keyboard, the controls reached as a user reaches them, and what was printed
// read back (the saved XML, every barcode through zxing-cpp).
#pragma once

#include "tests/pages/parti/SupportoParti.h"
#include "tests/support/CasaDiProva.h"
#include "tests/support/InterazioneTest.h"

#include "Src/dialogs/WizardNIR.h"
#include "Src/model/RecordPagine.h"
#include "Src/output/StampaNota.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// ---------------------------------------------------------------- the wizard

// One print the run asked for: the records as the driver handed them, the note's
// base name and what the print gave.
struct TStampaWizard {
    TRecordNota Pagine;
    QString Base;
    TEsitoStampa Esito;
};

struct TCorsaWizard {
    std::optional<TPagineWiz> Pagine;          // none: the program's own (PagineNIR)
    std::function<TOpzioniStampa()> Opzioni;   // for each print; none: as the program prints
    std::function<void(const TRecordNota &, const QString &Base)> PrimaDellaStampa;   // the note as it stands
};

// One run of the wizard (the pages driven by the user installed, TInterazioneTest):
// a new note when Xml is empty, else the saved note Base (without ".xml") reopened
// from Xml. Every print it asked for, in order.
QList<TStampaWizard> EseguiWizard(const TCorsaWizard &Corsa, const QString &Base = {},
                                  const QByteArray &Xml = {});
// The saved note Base (without ".xml") reopened from its file and run.
QList<TStampaWizard> RiapriNelWizard(const TCorsaWizard &Corsa, const QString &Base);

// The class of a page as the program names it ("TFrmDlNIRDatiAttore"): the sides'
// pages share the meta-object of their common form.
QString NomePaginaVista(const QDialog *Pagina);

// A reopened note walked unchanged: every page goes on as shown ("&Avanti"), the
// summary prints ("S&tampa").
void ConfermaComeMostrata(QDialog *Pagina);

// ---------------------------------------------------------------- the keyboard

// The widget that has the keyboard focus.
inline QWidget *Fuoco() { return QApplication::focusWidget(); }

// A picker closed a moment ago may have left no window active: the page's window
// made active again, as the system does when a modal window closes.
void Riattiva(QWidget *Pagina);

// Enter where the focus is: the page's default button.
void InvioSullaPagina(QWidget *Pagina);
// "&Avanti" and "&Indietro" by their accelerators.
void PremiAvanti(QWidget *Pagina);
void PremiIndietro(QWidget *Pagina);
// The summary's "S&tampa", its default button: Enter, until the page has gone.
void StampaDalRiepilogo(QWidget *Pagina);

// Alt and the letter after "&" in Testo (a label's, a button's, a group's title).
void Acceleratore(QWidget *Finestra, const QString &Testo);

// The field Campo, reached as a user does: the accelerator of its row's label, then
// Tab along the row.
void VaiAlCampo(QWidget *Pagina, const QLabel *Etichetta, QWidget *Campo);
// Types Testo into Campo, replacing what it held.
void Riscrivi(QWidget *Pagina, const QLabel *Etichetta, QWidget *Campo, const QString &Testo);

// The item of a radio group chosen by keyboard: the group's accelerator, then the
// arrow keys from the item checked, as far as they go (a disabled item is passed over).
void ScegliVoce(QWidget *Finestra, Qt::Key Accel, int Passi);

// Goes to each field by its label's accelerator and types its value.
void Riempi(QWidget &P, const QList<QPair<TKoLabel *, QString>> &Valori);

// In a picker: Alt+R to the search box, the text, Enter (again for each further
// match to pass by), then "&Conferma".
void CercaEConferma(QDialog &Picker, const QString &Cerca, int Invii = 1);

// ---------------------------------------------------------------- what the user sees

// The label of Finestra whose accelerator leads to W (its buddy); null: none.
const QLabel *EtichettaDi(const QWidget *Finestra, const QWidget *W);
// The field a label shows, by the label's text without its "&" (the first such
// label of the window a user can see); null: none.
QWidget *CampoConEtichetta(const QWidget *Finestra, const QString &Testo);
// The control a screen reader names Nome; null: none.
QWidget *ControlloConNome(const QWidget *Finestra, const QString &Nome);

// The note's name typed on the summary page, in the box its label names.
void ScriviNomeNota(QDialog *Riepilogo, const QString &Nome);

// ---------------------------------------------------------------- what was printed

// Every barcode image of a print read back by zxing-cpp, one symbol an image,
// joined in order; an image that does not give exactly one symbol is a failure.
QByteArray LettoDaiBarcode(const TEsitoStampa &Esito);
