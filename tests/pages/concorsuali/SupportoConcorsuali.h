// What the tests of the insolvency pages share: an insolvency note, the party
// pages' way of driving windows by keyboard, and codes that check.
#pragma once

#include "tests/pages/parti/SupportoParti.h"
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

// The item of a radio group chosen by keyboard: the group's accelerator, then the
// arrow keys from the item checked, as far as they go (a disabled item is passed over).
inline void ScegliVoce(QWidget *Finestra, Qt::Key Accel, int Passi)
{
    QTest::keyClick(Finestra, Accel, Qt::AltModifier);
    for (int i = 0; i < qAbs(Passi); ++i)
        QTest::keyClick(QApplication::focusWidget(), Passi < 0 ? Qt::Key_Up : Qt::Key_Down);
}

// Goes to each field by its label's accelerator and types its value.
inline void Riempi(QWidget &P, const QList<QPair<TKoLabel *, QString>> &Valori)
{
    for (const auto &[L, V] : Valori) {
        Vai(&P, L);
        ASSERT_EQ(QApplication::focusWidget(), L->buddy()) << V.toStdString();
        Scrivi(V);
    }
}

// Currency from its ten-thousandths.
inline Currency Euro(int64_t DecimiMillesimi) { return Currency::FromRaw(DecimiMillesimi); }
