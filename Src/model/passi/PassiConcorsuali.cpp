/*
 * Implements the three insolvency steps: the proceedings, the debtor and the creditor. Each step's
 * Semina copies its page's values from the model (the proceedings record plus
 * gNIRValoreControversia, gNIRDebitoreAPC, gNIRCreditoreAPC), and Valida checks them in page
 * order. Conferma writes them back to the model before copying a record into the note. The debtor
 * and creditor put only their selection indexes into the note; the typed names and codes stay in
 * the model globals. Vista derives the visible fields from the values held, so it follows whatever
 * Semina or the page last put there.
 */
#include "PassiConcorsuali.h"

#include "Src/model/RegoleConcorsuali.h"
#include "Src/model/RegoleParti.h"

namespace {

// A name of blanks names no one: it counts as empty.
bool Vuoto(const QString &S) { return S.trimmed().isEmpty(); }

}   // namespace

// ---------------------------------------------------------------- proceedings

TPassoDatiConcorsuali::TVista TPassoDatiConcorsuali::Vista() const
{
    // A negative Tipo short-circuits to false before IsContribUniEsente is asked. Only a chosen,
    // non-exempt fee type shows the amount.
    return {Record.ContribUni.Tipo >= 0 && !IsContribUniEsente(Record.ContribUni.Tipo)};
}

void TPassoDatiConcorsuali::Semina()
{
    Record = RecordDatiConcorsualiDaModello();
    ValoreDebito = gNIRValoreControversia;
}

void TPassoDatiConcorsuali::ConfermaNelModello() const { ConfermaDatiConcorsuali(Record, ValoreDebito); }

void TPassoDatiConcorsuali::CompilaRecord(TRecordNota &Nota) const
{
    Nota.Esecuzioni.DatiConcorsuali = Record;
}

void TPassoDatiConcorsuali::Conferma(TRecordNota &Nota)
{
    ConfermaNelModello();
    CompilaRecord(Nota);
}

// ---------------------------------------------------------------- debtor

TRecordDebitoreAPC TPassoDebitoreAPC::Record() const
{
    // Only the two indexes reach the printed record.
    return {Valori.IdxTipoImpresa, Valori.IdxRagioneSociale};
}

TPassoDebitoreAPC::TVista TPassoDebitoreAPC::Vista() const
{
    const bool Societaria = DebitoreAPCSocietario(Record());
    // Derived from IdxTipoImpresa. A value of 2 shows the legal form and hides the person. A value
    // of 0 shows the person and makes surname and name required. A value of 1 shows them but
    // leaves them optional.
    return {Societaria, !Societaria, Valori.IdxTipoImpresa == 0};
}

void TPassoDebitoreAPC::Semina() { Valori = gNIRDebitoreAPC; }

TRifiuti TPassoDebitoreAPC::Valida() const
{
    TRaccoltaRifiuti R;
    if (Vuoto(Valori.Denominazione))
        R.Rifiuta(QStringLiteral("edDenominazione"),
                  QStringLiteral("La denominazione è un campo obbligatorio"));
    if (Vista().PersonaObbligatoria) {
        if (Vuoto(Valori.Cognome))
            R.Rifiuta(QStringLiteral("edCognome"), QStringLiteral("Il cognome è un campo obbligatorio"));
        if (Vuoto(Valori.Nome))
            R.Rifiuta(QStringLiteral("edNome"), QStringLiteral("Il nome è un campo obbligatorio"));
    }
    if (Vuoto(Valori.CodiceFiscale))
        R.Rifiuta(QStringLiteral("edCodFisc"), QStringLiteral("Il codice fiscale è un campo obbligatorio"));
    return R.Rifiuti;
}

void TPassoDebitoreAPC::ConfermaNelModello() const { gNIRDebitoreAPC = Valori; }

void TPassoDebitoreAPC::CompilaRecord(TRecordNota &Nota) const { Nota.Esecuzioni.DebitoreAPC = Record(); }

void TPassoDebitoreAPC::Conferma(TRecordNota &Nota)
{
    ConfermaNelModello();
    CompilaRecord(Nota);
}

// ---------------------------------------------------------------- creditor

TRecordCreditoreAPC TPassoCreditoreAPC::Record() const
{
    return {Valori.IdxCategoria, Valori.IdxSottoCategoria};
}

TPassoCreditoreAPC::TVista TPassoCreditoreAPC::Vista() const { return {CreditoreAPCPersonaFisica(Record())}; }

void TPassoCreditoreAPC::Semina() { Valori = gNIRCreditoreAPC; }

TRifiuti TPassoCreditoreAPC::Valida() const
{
    TRaccoltaRifiuti R;
    if (Vuoto(Valori.Cognome))
        R.Rifiuta(QStringLiteral("edCognome"),
                  QStringLiteral("Cognome o denominazione è un campo obbligatorio"));
    const QString Provincia = Valori.Provincia.trimmed();
    // A blank province is allowed. Otherwise surrounding blanks are dropped, and the length must
    // then be exactly LunghezzaProvincia.
    if (!Provincia.isEmpty() && Provincia.size() != LunghezzaProvincia)
        R.Rifiuta(QStringLiteral("edProvincia"), QStringLiteral("Provincia non valida"));
    return R.Rifiuti;
}

void TPassoCreditoreAPC::ConfermaNelModello() const { gNIRCreditoreAPC = Valori; }

void TPassoCreditoreAPC::CompilaRecord(TRecordNota &Nota) const { Nota.Esecuzioni.CreditoreAPC = Record(); }

void TPassoCreditoreAPC::Conferma(TRecordNota &Nota)
{
    ConfermaNelModello();
    CompilaRecord(Nota);
}
