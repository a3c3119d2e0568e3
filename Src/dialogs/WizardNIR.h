// The note wizard: one run from the register page to the print. The run prepares
// the model (a saved note is reopened), shows the pages of the states table one
// by one, keeps each page from its first showing to the end of the run so that
// "Indietro" finds what was typed, and hands the pages' records to the print.
#pragma once

#include "Src/model/RiaperturaNota.h"
#include "Src/model/StatiWizNIR.h"
#include "Src/output/StampaNota.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QWidget;
class TFrmDlGenericNIR;
class TKoCheckBox;
class TKoEdit;

// A page as the driver sees it: the page, and the two controls the driver itself
// reads or sets (the principal-party pages' box for further parties, the summary's
// name box).
struct TPaginaWiz {
    TFrmDlGenericNIR *Pagina = nullptr;
    TKoCheckBox *edAltreParti = nullptr;
    TKoEdit *edDesSave = nullptr;
    // The summary is given the records of the run's pages before it shows: it
    // names what the print will carry.
    std::function<void(const TRecordNota &)> Riepiloga;
};
// Creates the page of one state, owned by Owner.
using TCreaPaginaWiz = std::function<TPaginaWiz(QWidget *Owner)>;
// One creator per state (indexed by TStatoWiz); a state without one is passed
// over like a page that is not needed.
using TPagineWiz = std::array<TCreaPaginaWiz, NumStatiWiz>;

class TWizardNIR {
public:
    explicit TWizardNIR(TPagineWiz Pagine);
    ~TWizardNIR();
    TWizardNIR(const TWizardNIR &) = delete;
    TWizardNIR &operator=(const TWizardNIR &) = delete;

    // One complete run (AvviaNIRBarcode). NoteBase and NoteXml empty: a new note;
    // otherwise the saved note's path without extension and its XML. The model is
    // emptied at the start and at the end; the pages are destroyed at the end, also
    // when a page raises an error (which then goes on to the caller).
    bool Esegui(const QString &NoteBase, const QByteArray &NoteXml, QWidget *Owner);
    // One complete run on a new note that starts as Nota (NuovaNotaDa of the saved
    // note named Origine): compiled and saved as any new note, under a name of its
    // own; the first page says where it started from.
    bool EseguiNuovaDa(const TNotaNIR &Nota, const QString &Origine, QWidget *Owner);

    // The print step, given the records of the run's pages and where to save the
    // note (empty: not saved). EseguiStampaNIR, after which the note's lawyers are
    // kept for the next new note (RicordaAvvocatiUltimaNota), unless replaced
    // (tests). When an error was raised inside it (TEsitoStampa::Errore), the
    // summary comes back on screen: nothing typed is lost, and the note printed
    // again goes where the first attempt saved it.
    std::function<TEsitoStampa(const TRecordNota &Nota, const QString &NoteBase)> Stampa;

    // The run as it goes: tests look at these.
    TStatoWiz Stato = swEsci;
    QList<TStatoWiz> Storia;   // the last element is the page on screen
    QString NoteBase;
    // What the note's file held when the run took it (nothing for a new note); the
    // print saves over it only as long as the file on disk is still that, or after
    // asking. It follows each save of the run.
    TImprontaNota FileAtteso;

    // Appends a page to the run's pages (destroyed at the end in this order).
    void AddWizForm(TFrmDlGenericNIR *Pagina);
    // Shows the page through the interaction seam: true when it was confirmed (the
    // history grows; the caller writes the next state into it), false after
    // "Indietro" (the history shrinks to the previous page) or an exit (state 0).
    bool ShowModalWiz(TFrmDlGenericNIR *Pagina);

private:
    // Xml: the text of the saved note the run took (empty for a new note).
    bool Corri(const std::function<TRiaperturaNIR()> &Prepara, const QByteArray &Xml, const QString &Origine,
               QWidget *Owner);
    TPaginaWiz *Pagina(TStatoWiz S, QWidget *Owner);
    void Avanza(TStatoWiz Prossimo);
    bool NominaNota(const TPaginaWiz &Riepilogo);
    TRecordNota RecordDellaCorsa() const;
    TEsitoStampa StampaNota();
    void Fine();

    // The user would not write over a file changed on disk: the summary asks for
    // another name.
    bool FNomeDaRifare = false;
    TPagineWiz FCrea;
    std::array<TPaginaWiz, NumStatiWiz> FSlot{};
    QList<QPointer<TFrmDlGenericNIR>> FPagine;
};
