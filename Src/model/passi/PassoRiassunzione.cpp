/*
 * Implements the resumption step. Semina reads the record through DatiRiassunzioneMostrati and
 * calls Attiva, which sets the GDP flag from gNIRSistema. Vista and Valida both branch on that
 * flag: GDP shows and checks RiassunzioneGDP, any other register RiaSenCas. Conferma writes both
 * groups back to the globals and into the note, and the year checks reuse AnnoValido from the
 * degree step.
 */
#include "PassoRiassunzione.h"

#include "PassoGrado.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/RegoleProcedimento.h"

void TPassoRiassunzione::Semina()
{
    // What the boxes can show of the note, as the reprint prints it.
    Record = DatiRiassunzioneMostrati(RecordDatiRiassunzioneDaModello());
    Attiva();
}

// Only the flag is refreshed, so Record keeps what the user typed.
void TPassoRiassunzione::Attiva() { GDP = IsGDP(gNIRSistema); }

TVistaRiassunzione TPassoRiassunzione::Vista() const
{
    TVistaRiassunzione V;
    V.GDP = GDP;
    // Exactly one of the two panels is shown.
    V.Cassazione = !GDP;
    V.Titolo = GDP ? QStringLiteral("Dati riassunzione Cassazione GDP")
                   : QStringLiteral("Dati riassunzione a seguito sentenza Cassazione");
    return V;
}

TRifiuti TPassoRiassunzione::Valida() const
{
    TRaccoltaRifiuti R;
    const auto Rifiuta = [&R](const char *Campo, const char *Messaggio) {
        R.Rifiuta(QString::fromLatin1(Campo), QString::fromUtf8(Messaggio));
    };
    // An empty year is not "wrong", so it gets only the missing message. For example, "" is
    // missing only, "24" is invalid, and "2024" passes.
    const auto AnnoErrato = [](const QString &Anno) { return !Anno.isEmpty() && !AnnoValido(Anno); };
    // The GDP branch returns early, so RiaSenCas is not checked in that register.
    if (GDP) {
        const TDatiRiassunzioneGDP &G = Record.RiassunzioneGDP;
        if (G.CodUfficioProvenienza.trimmed().isEmpty())
            Rifiuta("edUfficioProvenienzaGDP", "L'ufficio di provenienza è un campo obbligatorio");
        if (G.NumRiassunzione.isEmpty())
            Rifiuta("edNRGRiassNumeroGDP", "Il numero del fascicolo da riassumere è un campo obbligatorio");
        if (G.AnnoRiassunzione.isEmpty())
            Rifiuta("edNRGRiassAnnoGDP", "L'anno del fascicolo da riassumere è un campo obbligatorio");
        // Here the missing-year message comes before the invalid one, the reverse of the order
        // used outside GDP.
        if (AnnoErrato(G.AnnoRiassunzione)) Rifiuta("edNRGRiassAnnoGDP", "Anno non valido");
        return R.Rifiuti;
    }
    const TDatiRiaSenCas &S = Record.RiaSenCas;
    // The office is trimmed before the test, so an office of spaces counts as missing.
    if (S.CodUfficioCausaCassata.trimmed().isEmpty())
        Rifiuta("edUfficioCausaCassata", "L'ufficio causa cassata è un campo obbligatorio");
    // Every year typed is checked before any missing field is named.
    if (AnnoErrato(S.AnnoRicorso)) Rifiuta("edNRGRicorsoAnno", "Anno non valido");
    if (AnnoErrato(S.AnnoPrimoGrado)) Rifiuta("edRG1GAnno", "Anno non valido");
    if (AnnoErrato(S.AnnoSentenza)) Rifiuta("edSentCassAnno", "Anno non valido");
    if (S.NumRicorso.isEmpty())
        Rifiuta("edNRGRicorsoNumero", "Il numero del fascicolo del ricorso è un campo obbligatorio");
    if (S.AnnoRicorso.isEmpty())
        Rifiuta("edNRGRicorsoAnno", "L'anno del fascicolo del ricorso è un campo obbligatorio");
    if (S.NumPrimoGrado.isEmpty())
        Rifiuta("edRG1GNumero", "Il numero del fascicolo del 1° grado è un campo obbligatorio");
    if (S.AnnoPrimoGrado.isEmpty())
        Rifiuta("edRG1GAnno", "L'anno del fascicolo del 1° grado è un campo obbligatorio");
    if (S.NumSentenza.isEmpty())
        Rifiuta("edSentCassNumero", "Il numero della sentenza è un campo obbligatorio");
    // A typed but malformed year gets only the invalid message from above, never the missing one.
    if (S.AnnoSentenza.isEmpty()) Rifiuta("edSentCassAnno", "L'anno della sentenza è un campo obbligatorio");
    return R.Rifiuti;
}

void TPassoRiassunzione::Conferma(TRecordNota &Nota)
{
    // The model follows the page, so that what a later step reads of the note is
    // what the page shows.
    gNIRDatiRiaSenCas = Record.RiaSenCas;
    // Both groups are written whatever the register, so the values of the hidden panel remain in
    // the globals too.
    gNIRDatiRiassunzioneGDP = Record.RiassunzioneGDP;
    Nota.DatiRiassunzione = Record;
}

// The new step is handed to the caller unseeded; Semina is not called here.
std::unique_ptr<TPasso> CreaPassoRiassunzione() { return std::make_unique<TPassoRiassunzione>(); }
