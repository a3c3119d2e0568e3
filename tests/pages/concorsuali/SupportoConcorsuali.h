// What the tests of the insolvency pages share: an insolvency note, the party
// pages' way of driving windows by keyboard, and codes that check.
#pragma once

#include "tests/support/Collaudo.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/pages/concorsuali/FormDlNIRDatiConcorsuali.h"
#include "Src/pages/concorsuali/FormDlNIRDatiCreditoreAPC.h"
#include "Src/pages/concorsuali/FormDlNIRDatiDebitoreAPC.h"

#include <QRadioButton>

// A partita IVA whose control digit checks.
inline const QString PartitaIvaDiProva = QStringLiteral("01234567897");

// A valid code with another control character: it does not check.
inline QString CodFiscErrato()
{
    QString C = CodFiscDiProva();
    C[15] = C[15] == u'A' ? u'B' : u'A';
    return C;
}

// Currency from its ten-thousandths.
inline Currency Euro(int64_t DecimiMillesimi) { return Currency::FromRaw(DecimiMillesimi); }
