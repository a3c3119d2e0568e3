/*
 * Implements the dates, payment and court-fee step. Semina loads Memoria and Record from the model
 * and calls Attiva, which derives Vista and, when options are shown, the enabled fee controls. A
 * new value of the case is handled in two phases: SeguiValore takes the matching fee at once or
 * defers it, and DomandaValore and RispostaValore ask and answer on "Avanti". Valida reads Vista
 * and Abilitazioni as they were last set.
 */
#include "PassoDate.h"

#include "Src/model/NIRTipi.h"

namespace {

// Blank-only text counts as empty, so a date made of spaces is refused as missing.
bool Vuota(const QString &Data) { return Data.trimmed().isEmpty(); }

}   // namespace

void TPassoDateVersamento::Semina()
{
    Memoria = MemoriaDateDaModello();
    Record = RecordDateVersamentoDaModello();
    // Attiva reads both Record and Memoria, so it runs only after both are loaded.
    Attiva();
}

void TPassoDateVersamento::Attiva()
{
    Vista = AttivaDateVersamento(Record, Memoria);
    // When no options are shown, Abilitazioni keeps its previous value, which starts as all four
    // true.
    if (Vista.Opzioni) Abilitazioni = AbilitazioniContribUni(Record.ContribUni.Tipo);
}

std::optional<QString> TPassoDateVersamento::SeguiValore()
{
    // With the fee panel or its amount hidden there is nothing to follow: FissaValoreContribUni is
    // still called and no notice is returned.
    if (!Vista.ContribUni || !Vista.Importo) {
        FissaValoreContribUni(Memoria);
        return std::nullopt;
    }
    TContribUni &C = Record.ContribUni;
    const TContribUniValore P = ContribUniPerValore(C, Memoria);
    // Domanda and Ricalcolo change nothing here and leave Memoria as it is, so that DomandaValore
    // finds the same case again on "Avanti". Nessuno falls through to FissaValoreContribUni.
    switch (P.Seguito) {
    case TSeguitoValore::Segue:
        PrendiContribUniPerValore(C, Memoria, P);
        return AvvisoContribUniPerValore(P, true);
    // Asked on "Avanti", once the user has seen the page.
    case TSeguitoValore::Domanda:
    case TSeguitoValore::Ricalcolo: return AvvisoContribUniPerValore(P, false);
    case TSeguitoValore::Nessuno: break;
    }
    FissaValoreContribUni(Memoria);
    return std::nullopt;
}

std::optional<QString> TPassoDateVersamento::DomandaValore() const
{
    if (!Vista.ContribUni || !Vista.Importo) return std::nullopt;
    // The case is recomputed from Record and Memoria rather than kept from SeguiValore.
    const TContribUniValore P = ContribUniPerValore(Record.ContribUni, Memoria);
    if (P.Seguito != TSeguitoValore::Domanda && P.Seguito != TSeguitoValore::Ricalcolo) return std::nullopt;
    return DomandaContribUniPerValore(Record.ContribUni, P);
}

bool TPassoDateVersamento::RispostaValore(bool Si, QString &Avviso)
{
    const TContribUniValore P = ContribUniPerValore(Record.ContribUni, Memoria);
    Avviso.clear();
    // The amount may no longer be right: it stays only with a yes; "No" goes
    // back to the page, at the calculator.
    if (P.Seguito == TSeguitoValore::Ricalcolo && !Si) return false;
    // Ricalcolo with yes, or Domanda with no, keeps the fee. Domanda with yes takes the new band's
    // fee below. Ricalcolo with no has already returned false with Memoria untouched.
    if (P.Seguito == TSeguitoValore::Ricalcolo || !Si) {
        FissaValoreContribUni(Memoria);
        return true;
    }
    PrendiContribUniPerValore(Record.ContribUni, Memoria, P);
    // Taking the fee may change its Tipo, so the enabled controls are recomputed.
    Abilitazioni = AbilitazioniContribUni(Record.ContribUni.Tipo);
    Avviso = AvvisoContribUniPerValore(P, true);
    return true;
}

void TPassoDateVersamento::ScegliOpzione()
{
    Memoria.ContribUniScelto = true;
    ApplicaOpzioneContribUni(Record.ContribUni);
    Abilitazioni = AbilitazioniContribUni(Record.ContribUni.Tipo);
}

void TPassoDateVersamento::PrendiCalcolo(Currency Importo, int TipoScaglioni)
{
    // The amount is stored first, so ImportoScaglioni copies the record's amount as
    // ApplicaCalcoloContribUni left it, not the argument.
    ApplicaCalcoloContribUni(Record.ContribUni, Importo);
    Abilitazioni = AbilitazioniContribUni(Record.ContribUni.Tipo);
    Memoria.TipoScaglioni = TipoScaglioni;
    Memoria.ImportoScaglioni = Record.ContribUni.Importo;
    Memoria.ContribUniScelto = true;
    FissaValoreContribUni(Memoria);
}

TRifiuti TPassoDateVersamento::Valida() const
{
    TRaccoltaRifiuti R;
    const TVistaDate &V = Vista;
    // The register splits the dates: the first hearing is asked only in GDP, and the petition date
    // and payment reference only outside it.
    const bool GDP = IsGDP(gNIRSistema);
    if (V.DateCitazione && GDP && Vuota(Record.Data1Udi))
        R.Rifiuta(QStringLiteral("edData1Udi"),
                  QStringLiteral("La data prima udienza di comparizione è un campo obbligatorio"));
    if (V.DatePrecetto && V.PrecettoObbligatorio) {
        if (Vuota(Record.DatePrecetto.DataNotificaPrecetto))
            R.Rifiuta(QStringLiteral("edDataNotificaPrecetto"),
                      QStringLiteral("La data di notifica del precetto è un campo obbligatorio"));
        if (Record.DatePrecetto.ImportoPrecetto.IsZero())
            R.Rifiuta(QStringLiteral("edImportoPrecetto"),
                      QStringLiteral("L'importo del precetto è un campo obbligatorio"));
    }
    if (V.DateRicorso && !GDP && Vuota(Record.DataRicorso))
        R.Rifiuta(QStringLiteral("edDataRicorso"),
                  QStringLiteral("La data del ricorso è un campo obbligatorio"));
    if (V.ContribUni) {
        const TContribUni &C = Record.ContribUni;
        // Each fee check follows Abilitazioni, so a control that the chosen option disables is not
        // required.
        if (Abilitazioni.Importo && C.Importo.IsZero())
            R.Rifiuta(QStringLiteral("edImportoContribUni"),
                      QStringLiteral("L'importo del contributo unificato è un campo obbligatorio"));
        if (Abilitazioni.Estremi && !GDP && C.EstremiVersamento.trimmed().isEmpty())
            R.Rifiuta(QStringLiteral("edEstremiVers"),
                      QStringLiteral("Gli estremi del versamento sono un campo obbligatorio"));
    }
    return R.Rifiuti;
}

void TPassoDateVersamento::Conferma(TRecordNota &Nota)
{
    // This runs on Record before the copy, so whatever it changes reaches the note.
    ConfermaDateVersamento(Record);
    FissaValoreContribUni(Memoria);
    Nota.DateVersamento = Record;
}
