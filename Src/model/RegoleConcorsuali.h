// Rules of the insolvency pages that change the note: the opening of the
// proceeding and the debt value committed by the proceedings page, the court-fee
// option and amount, and what the pages start from.
#pragma once

#include "RecordPagine.h"

// The proceedings page as it starts: the petitioning party of the opening the
// model already holds (a creditor's petition when it holds none), the first
// registration type, the court fee of the model ("Esente" unless it is paid).
TRecordDatiConcorsuali RecordDatiConcorsualiDaModello(const TNotaNIR &Nota = gNota);

// The fee option: exempt ("Esente") brings the amount to zero; "Euro" or no choice
// keep it.
void RegolaContribUniAPC(TRecordDatiConcorsuali &R);

// The amount chosen in the court-fee calculator: "Euro" with that amount, or
// "Esente" when it is zero.
void ApplicaCalcoloContribUniAPC(TRecordDatiConcorsuali &R, Currency Importo);

// Confirmation of the proceedings page: gNIRTipoApertura from the registration
// type and the petitioning party, gNIRValoreControversia the debt value, and the
// court fee in gNIRContribUni ("Esente" as cuEsente, "Euro" as cuVersato).
void ConfermaDatiConcorsuali(const TRecordDatiConcorsuali &R, Currency ValoreDebito);

// The choices of the debtor's and creditor's pages as the model holds them
// (gNIRDebitoreAPC, gNIRCreditoreAPC).
TRecordDebitoreAPC RecordDebitoreAPCDaModello(const TNotaNIR &Nota = gNota);
TRecordCreditoreAPC RecordCreditoreAPCDaModello(const TNotaNIR &Nota = gNota);
