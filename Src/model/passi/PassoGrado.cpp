/*
 * Implements the degree step. Semina reads the record from the model through
 * GradoProcedimentoMostrato and calls Attiva, which copies the act's degree and the GDP flag from
 * the globals into Contesto. Vista derives from Contesto the one group shown and its title, and
 * Valida checks only that group. Conferma writes all three groups back to the globals and into the
 * note.
 */
#include "PassoGrado.h"

#include "Src/model/RegoleProcedimento.h"

// Only the length is counted: "2024" and "2O24" pass, while "24" and the empty string fail.
bool AnnoValido(const QString &Anno) { return Anno.size() == 4; }

void TPassoGrado::Semina()
{
    // What the boxes can show of the note, as the reprint prints it.
    Record = GradoProcedimentoMostrato(RecordGradoProcedimentoDaModello());
    Attiva();
}

void TPassoGrado::Attiva()
{
    // Contesto is read again from the globals each time the page is activated, not kept from
    // Semina.
    Contesto.Grado = gNIRCodGradoAtto;
    Contesto.GDP = IsGDP(gNIRSistema);
}

TVistaGrado TPassoGrado::Vista() const
{
    TVistaGrado V;
    // Each flag compares the same Grado, so at most one of them is true. For any other degree all
    // are false: the title is "Grado Procedimento" and Valida checks nothing.
    V.Appello = Contesto.Grado == TGradoAtto::Appello;
    V.OpposizioneDecreto = Contesto.Grado == TGradoAtto::OpposizioneDecreto;
    V.MeritoCautelare = Contesto.Grado == TGradoAtto::MeritoCautelare;
    // The decree's date is asked for only by the justice of the peace.
    V.DataDecretoObbligatoria = V.OpposizioneDecreto && Contesto.GDP;
    if (V.Appello)
        V.Titolo = QStringLiteral("Dati appello");
    else if (V.OpposizioneDecreto)
        V.Titolo = QStringLiteral("Dati opposizione decreto ingiuntivo");
    else if (V.MeritoCautelare)
        V.Titolo = QStringLiteral("Dati giudizio di merito");
    else
        V.Titolo = QStringLiteral("Grado Procedimento");
    return V;
}

TRifiuti TPassoGrado::Valida() const
{
    TRaccoltaRifiuti R;
    // Obbligatorio tests emptiness exactly as given. Callers trim the office and the dates but not
    // the numbers, so a number made of spaces passes.
    const auto Obbligatorio = [&R](const QString &Valore, const char *Campo, const char *Messaggio) {
        if (Valore.isEmpty()) R.Rifiuta(QString::fromLatin1(Campo), QString::fromUtf8(Messaggio));
    };
    const auto Anno = [&R](const QString &Valore, const char *Campo, const char *Messaggio) {
        if (!AnnoValido(Valore)) R.Rifiuta(QString::fromLatin1(Campo), QString::fromUtf8(Messaggio));
    };
    // The view is recomputed from Contesto, so Valida follows the last call to Attiva.
    const TVistaGrado V = Vista();
    if (V.Appello) {
        const TDatiAppello &A = Record.Appello;
        Obbligatorio(A.NumPrimoGrado, "edNRG1GNumero", "Il numero proc. primo grado è un campo obbligatorio");
        Anno(A.AnnoPrimoGrado, "edNRG1GAnno", "Anno proc. primo grado non specificato o non valido");
        Obbligatorio(A.NumSentenza, "edSentenzaAppNumero",
                     "Il numero sentenza appellata è un campo obbligatorio");
        Anno(A.AnnoSentenza, "edSentenzaAppAnno", "Anno sentenza appellata non specificato o non valido");
        Obbligatorio(A.CodUfficioEmissione.trimmed(), "edUfficioEmissione",
                     "L'ufficio di emissione è un campo obbligatorio");
        // The pending case's year is optional and is checked only once something has been typed.
        if (!A.AnnoProcPendente.isEmpty())
            Anno(A.AnnoProcPendente, "edProcPendenteAnno", "Anno eventuale proc. pendente non valido");
    } else if (V.OpposizioneDecreto) {
        const TDatiOppDecIng &O = Record.OppDecIng;
        Obbligatorio(O.NumRicorso, "edRicorsoNumero", "Il numero ricorso è un campo obbligatorio");
        Anno(O.AnnoRicorso, "edRicorsoAnno", "Anno ricorso non specificato o non valido");
        Obbligatorio(O.NumDecreto, "edDecretoNumero", "Il numero decreto è un campo obbligatorio");
        Anno(O.AnnoDecreto, "edDecretoAnno", "Anno decreto non specificato o non valido");
        // Outside GDP an opposition's decree date is never refused, even when empty.
        if (V.DataDecretoObbligatoria)
            Obbligatorio(O.DataDecreto.trimmed(), "edDataDecreto", "La data decreto è un campo obbligatorio");
    } else if (V.MeritoCautelare) {
        const TDatiRiasProcCaut &C = Record.RiasProcCaut;
        Obbligatorio(C.Numero, "edNRGNumero", "Il numero N.R.G. è un campo obbligatorio");
        Anno(C.Anno, "edNRGAnno", "Anno N.R.G. non specificato o non valido");
        Obbligatorio(C.DataProvvedimento.trimmed(), "edDataProvvedimento",
                     "La data del provvedimento è un campo obbligatorio");
    }
    return R.Rifiuti;
}

void TPassoGrado::Conferma(TRecordNota &Nota)
{
    // The model follows the page, so that what a later step reads of the note is
    // what the page shows.
    gNIRDatiAppello = Record.Appello;
    // All three groups are written whatever the degree, so values typed under another degree stay
    // in the globals too.
    gNIRDatiOppDecIng = Record.OppDecIng;
    gNIRDatiRiasProcCaut = Record.RiasProcCaut;
    Nota.GradoProcedimento = Record;
}

// The new step is handed to the caller unseeded; Semina is not called here.
std::unique_ptr<TPasso> CreaPassoGrado() { return std::make_unique<TPassoGrado>(); }
