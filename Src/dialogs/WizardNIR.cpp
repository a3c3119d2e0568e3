/*
 * Runs the note wizard. Corri empties the model and the pages, builds the starting note through a
 * callback, then loops over states until swEsci. For each needed state it creates the page once
 * through its creator, shows it modally and moves on with ProssimoStatoWiz, until the print step
 * ends the run. Storia holds the states passed through, so "Indietro" can pop back. The pages live
 * in FPagine until Fine, and their records are merged for the summary and the print.
 */
#include "WizardNIR.h"

#include "FormDlGenericNIR.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/model/FileNota.h"
#include "Src/model/NuovaNotaDa.h"
#include "Src/model/RegoleAvvocati.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace {

const QString Attenzione = QStringLiteral("ATTENZIONE");

}   // namespace

TWizardNIR::TWizardNIR(TPagineWiz Pagine) : FCrea(std::move(Pagine))
{
    // The print gets FileAtteso so that it can compare the file on disk before writing over it.
    Stampa = [this](const TRecordNota &Nota, const QString &Base) {
        TOpzioniStampa Opzioni;
        Opzioni.FileAtteso = FileAtteso;
        const TEsitoStampa Esito = EseguiStampaNIR(Nota, Base, Opzioni);
        // The next new note is offered the lawyers of this one.
        if (Esito.Completata || Esito.NotaSalvata) RicordaAvvocatiUltimaNota(gNIRArAvvocati);
        return Esito;
    };
}

TWizardNIR::~TWizardNIR()
{
    // A page already destroyed leaves its QPointer null, and deleting a null pointer does nothing.
    for (const QPointer<TFrmDlGenericNIR> &P : FPagine)
        delete P.data();
}

void TWizardNIR::AddWizForm(TFrmDlGenericNIR *Pagina) { FPagine.append(Pagina); }

bool TWizardNIR::ShowModalWiz(TFrmDlGenericNIR *Pagina)
{
    const int R = Interazione().MostraModale(Pagina);
    // Confirmed: the shown state is pushed again and the caller's Avanza overwrites that copy with
    // the next state, e.g. {A} becomes {A, A}, then {A, B}.
    if (R == QDialog::Accepted) {
        Storia.append(Stato);
        return true;
    }
    // "Indietro": the top is dropped and the page below becomes current, e.g. {A, B} becomes {A}
    // with Stato A; with nothing left the run exits.
    if (R == mrRetry) {
        if (!Storia.isEmpty()) Storia.removeLast();
        Stato = Storia.isEmpty() ? swEsci : Storia.last();
        return false;
    }
    // Any other result ends the run.
    Stato = swEsci;
    return false;
}

TPaginaWiz *TWizardNIR::Pagina(TStatoWiz S, QWidget *Owner)
{
    // The slot keeps the page for the whole run, so going back shows the same page with what was
    // typed.
    TPaginaWiz &Slot = FSlot[S];
    if (!Slot.Pagina) {
        // No creator, or a creator that gives no page: the caller passes over the state.
        if (!FCrea[S]) return nullptr;
        Slot = FCrea[S](Owner);
        if (!Slot.Pagina) return nullptr;
        AddWizForm(Slot.Pagina);
        const TArValoriParte *Altre = AltrePartiWiz(S);
        // A reopened note that already has further parties for this state gets its box set, so
        // they are shown.
        if (Slot.edAltreParti && Altre && !Altre->isEmpty()) Slot.edAltreParti->SetNVal(1);
    }
    return &Slot;
}

void TWizardNIR::Avanza(TStatoWiz Prossimo)
{
    Stato = Prossimo;
    // Avanza normally replaces the top pushed by ShowModalWiz; it appends only on an empty
    // history.
    if (Storia.isEmpty())
        Storia.append(Prossimo);
    else
        Storia.last() = Prossimo;
}

bool TWizardNIR::NominaNota(const TPaginaWiz &Riepilogo)
{
    // No name is asked for when saving is off, when the note already has a base (reopened or named
    // earlier), or when the summary has no name box.
    if (gNoOpenSave || !NoteBase.isEmpty() || !Riepilogo.edDesSave) return true;
    const QString Cartella = CartellaNoteNIR();
    if (!QDir().mkpath(Cartella)) {
        Msg1(QStringLiteral("Impossibile creare la cartella %1").arg(FileCitato(Cartella)), QString(),
             Attenzione);
        return false;
    }
    try {
        // A bad name raises EKoError; its message is shown and false keeps the summary on screen.
        NoteBase = NoteBaseDaNome(Cartella, Riepilogo.edDesSave->TVal());
    } catch (const EKoError &E) {
        Msg1(E.Messaggio(), QString(), Attenzione);
        return false;
    }
    return true;
}

TRecordNota TWizardNIR::RecordDellaCorsa() const
{
    TRecordNota Nota;
    for (const QPointer<TFrmDlGenericNIR> &P : FPagine)
        if (P) P->CompilaRecord(Nota);
    return Nota;
}

TEsitoStampa TWizardNIR::StampaNota() { return Stampa(RecordDellaCorsa(), NoteBase); }

void TWizardNIR::Fine()
{
    // In creation order, as they were added.
    for (const QPointer<TFrmDlGenericNIR> &P : FPagine)
        delete P.data();
    FPagine.clear();
    // Slots hold raw pointers to the pages just deleted, so they are emptied before the next run.
    FSlot = {};
    PulisciNIR();
    gNIRIniziataDa.clear();
}

bool TWizardNIR::Esegui(const QString &Base, const QByteArray &Xml, QWidget *Owner)
{
    return Corri([&] { return RiapriNotaNIR(Base, Xml); }, Xml, QString(), Owner);
}

bool TWizardNIR::EseguiNuovaDa(const TNotaNIR &Nota, const QString &Origine, QWidget *Owner)
{
    return Corri(
        [&] {
            // a new note: nothing locked, a name of its own asked for
            TRiaperturaNIR R;
            R.Nota = Nota;
            return R;
        },
        QByteArray(), Origine, Owner);
}

bool TWizardNIR::Corri(const std::function<TRiaperturaNIR()> &Prepara, const QByteArray &Xml,
                       const QString &Origine, QWidget *Owner)
{
    // Leftovers of an earlier run are cleared before the model is prepared.
    Fine();
    try {
        const TRiaperturaNIR R = Prepara();
        AdottaNotaRiaperta(R);
        gNIRIniziataDa = Origine;
        NoteBase = R.NoteBase;
        // Only a reopened note has a file whose content must be matched before it is written over.
        FileAtteso = NoteBase.isEmpty() ? TImprontaNota{} : ImprontaDiTesto(Xml);
        FNomeDaRifare = false;
        Stato = swSelezioneSistema;
        Storia = {swSelezioneSistema};
        if (!R.Avviso.isEmpty()) Msg1(R.Avviso, QString(), Attenzione);
        if (R.EsenzioneDaChiedere) {
            const TDomandaNIR D = DomandaEsenzioneNIR();
            RispostaEsenzioneNIR(Msg2(D.Testo, D.Bottone1, D.Bottone2, 0, 0));
        }

        // Where a new note is saved is known only once the summary names it.
        QString BaseIniziale = NoteBase;
        while (Stato != swEsci) {
            if (Stato == swStampa) {
                const TEsitoStampa Esito = StampaNota();
                // Later prints of the same run then write over this save without asking.
                if (Esito.NotaSalvata) FileAtteso = ImprontaDiTesto(Esito.TestoXML);
                if (!Esito.Errore.isEmpty() || Esito.CartellaNonCreata || Esito.NotaNonSalvata) {
                    // Its message has been shown: the summary is on screen again.
                    // A note already saved is saved back under its name; one the
                    // user would not write over another's is given a new name.
                    if (Esito.NotaNonSalvata && !Esito.NotaSalvata) {
                        NoteBase.clear();
                        BaseIniziale.clear();
                        FileAtteso = {};
                        FNomeDaRifare = true;
                    } else if (!Esito.NotaSalvata) {
                        NoteBase = BaseIniziale;
                    }
                    // The history holds {..., swRiepilogo, swStampa}; dropping the top leaves the
                    // summary as the page on screen.
                    if (!Storia.isEmpty()) Storia.removeLast();
                    Stato = swRiepilogo;
                    continue;
                }
                Stato = swEsci;
                break;
            }
            TPaginaWiz *P = PaginaWizNecessaria(Stato) ? Pagina(Stato, Owner) : nullptr;
            if (!P) {
                // Not needed: the history does not keep it, so "Indietro" from the
                // next page goes straight back over it.
                Avanza(ProssimoStatoWiz(Stato, ContestoWizDalModello()));
                continue;
            }
            if (Stato == swRiepilogo && P->edDesSave && !NoteBase.isEmpty()) {
                // A reopened note is saved back under its own name.
                P->edDesSave->SetTVal(QFileInfo(NoteBase).fileName());
                P->edDesSave->setEnabled(false);
            } else if (Stato == swRiepilogo && P->edDesSave && FNomeDaRifare) {
                P->edDesSave->SetTVal(QString());
                P->edDesSave->setEnabled(true);
                FNomeDaRifare = false;
            }
            if (Stato == swRiepilogo && P->Riepiloga) P->Riepiloga(RecordDellaCorsa());
            const TStatoWiz Mostrato = Stato;
            // ShowModalWiz has already set Stato for "Indietro" or an exit.
            if (!ShowModalWiz(P->Pagina)) continue;
            bool AltreParti = false;
            if (AltrePartiWiz(Mostrato)) {
                // Whether the further parties are shown follows the page's box, and the answer
                // also sets the context for the next state.
                AltreParti = AltrePartiDaMostrare(Mostrato, P->edAltreParti && P->edAltreParti->NVal() == 1);
                if (AltreParti && P->edAltreParti) P->edAltreParti->SetNVal(1);
            }
            if (Mostrato == swRiepilogo && !NominaNota(*P)) {
                // The note has nowhere to go yet: the summary stays on screen.
                Storia.removeLast();
                Stato = Mostrato;
                continue;
            }
            Avanza(ProssimoStatoWiz(Mostrato, ContestoWizDalModello(AltreParti)));
        }
    } catch (...) {
        Fine();
        throw;
    }
    Fine();
    return true;
}
