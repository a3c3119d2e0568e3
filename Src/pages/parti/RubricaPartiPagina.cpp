/*
 * Implements the two commands of the Rubrica parti button. Choosing reads the book fresh from
 * disk, shows the picker and fills the page with the chosen party, keeping the fields that tie the
 * party to this note. Saving checks the page's party, adds it to a fresh reading of the book and
 * writes the book back. Page access goes only through the callbacks of TPaginaRubricaParti. Errors
 * of type EKoError become messages instead of leaving the command.
 */
#include "RubricaPartiPagina.h"

#include "FormDlRubricaParti.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoInterazione.h"
#include "Src/model/RubricaParti.h"

#include <QMenu>

namespace {

// The book as it is on disk now: another window may have saved it meanwhile. An
// unreadable line is said once, never stopping the choice.
TRubricaParti Rubrica()
{
    TRubricaParti R = LeggiRubricaParti(FileRubricaParti());
    // All the warnings are joined into a single message, one per line.
    if (!R.Avvisi.isEmpty()) ShowMessageNoWait(R.Avvisi.join(QStringLiteral("\r\n")));
    return R;
}

}   // namespace

TKoBitBtn *CreaBottoneRubricaParti(const TPaginaRubricaParti &Pagina, QWidget *Parent)
{
    auto *B = new TKoBitBtn(QStringLiteral("Ru&brica parti"), Parent);
    B->setObjectName(QStringLiteral("btRubricaParti"));
    B->setAutoDefault(false);
    auto *M = new QMenu(B);
    // Each action keeps its own copy of Pagina and uses the window as its context, so the
    // connection ends when the window is destroyed.
    M->addAction(QStringLiteral("&Scegli dalla rubrica"), Pagina.Finestra,
                 [Pagina] { ScegliDallaRubricaParti(Pagina); });
    M->addAction(QStringLiteral("S&alva nella rubrica"), Pagina.Finestra,
                 [Pagina] { SalvaInRubricaParti(Pagina); });
    B->setMenu(M);
    return B;
}

void ScegliDallaRubricaParti(const TPaginaRubricaParti &Pagina)
{
    try {
        const TRubricaParti R = Rubrica();
        // An empty book gives a message and no picker.
        if (R.Voci.isEmpty()) {
            ShowMessageNoWait(QStringLiteral("La rubrica delle parti è vuota"));
            return;
        }
        TFrmDlRubricaParti D(Pagina.Finestra, R);
        // Cancelling, or confirming with no row chosen, leaves the page as it was.
        if (D.exec() != QDialog::Accepted || D.Scelta() < 0) return;
        // what ties the party to this note stays as the page has it
        TRecordParte Attuale = Pagina.Record();
        // The chosen party is copied from the book read above, which is still in scope.
        TValoriParte P = R.Voci[D.Scelta()];
        P.IdParte = Attuale.Parte.IdParte;
        P.NumIscrReg = Attuale.Parte.NumIscrReg;
        P.ImportoRichiesto = Attuale.Parte.ImportoRichiesto;
        P.AvvDefault = Attuale.Parte.AvvDefault;
        Pagina.ImpostaRecord(TRecordParte{P, P.DesNatura});
    } catch (const EKoError &E) {
        ShowMessageNoWait(E.Messaggio());
    }
}

void SalvaInRubricaParti(const TPaginaRubricaParti &Pagina)
{
    const TValoriParte P = Pagina.Record().Parte;
    // A party needs a non-blank surname or name of a business and a chosen legal nature (an index
    // of 0 or more).
    if (P.Cognome.trimmed().isEmpty() || P.IdxNatura < 0) {
        ShowMessageNoWait(QStringLiteral("Per salvare la parte nella rubrica servono la natura giuridica e "
                                         "il cognome o denominazione"));
        return;
    }
    try {
        TRubricaParti R = Rubrica();
        // The book is re-read just before adding, so entries saved meanwhile by another window are
        // kept.
        AggiungiARubricaParti(R, P);
        SalvaRubricaParti(R, FileRubricaParti());
        // simplified() collapses the spaces, so a party with an empty first name is named without
        // a trailing space.
        ShowMessageNoWait(QStringLiteral("%1 salvata nella rubrica delle parti")
                              .arg((P.Cognome + u' ' + P.Nome).simplified()));
    } catch (const EKoError &E) {
        ShowMessageNoWait(E.Messaggio());
    }
}
