/*
 * Lists GlobNazioni in the shared place picker, in one column holding the name.
 */
#include "FormDlNazioni.h"

#include "Src/refdata/AppLib.h"

TFrmDlNazioni::TFrmDlNazioni(QWidget *Owner, const QString &TestoIniziale)
    : TFrmDlSceltaLuogo(Owner, QStringLiteral("Nazioni"), {QStringLiteral("Nome")},
                        QStringLiteral("Selezionare una delle nazioni elencate"))
{
    Apri(TestoIniziale);
}

int TFrmDlNazioni::NumVoci() const { return int(GlobNazioni.size()); }
QString TFrmDlNazioni::Nome(int Voce) const { return GlobNazioni[Voce].DesNazione; }
// The column number is ignored, because the only column is the name.
QString TFrmDlNazioni::Colonna(int Voce, int) const { return GlobNazioni[Voce].DesNazione; }
