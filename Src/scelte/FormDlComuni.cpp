/*
 * Lists GlobComuni in the shared place picker, with name and province in two columns; the name is
 * what is searched and returned.
 */
#include "FormDlComuni.h"

#include "Src/refdata/AppLib.h"

TFrmDlComuni::TFrmDlComuni(QWidget *Owner, const QString &TestoIniziale)
    : TFrmDlSceltaLuogo(Owner, QStringLiteral("Comuni"),
                        {QStringLiteral("Nome"), QStringLiteral("Provincia")},
                        QStringLiteral("Selezionare uno dei comuni elencati"))
{
    // Called here and not in the base constructor, because the base constructor cannot reach these
    // overrides.
    Apri(TestoIniziale);
}

int TFrmDlComuni::NumVoci() const { return int(GlobComuni.size()); }
QString TFrmDlComuni::Nome(int Voce) const { return GlobComuni[Voce].DesComune; }
QString TFrmDlComuni::Colonna(int Voce, int Colonna) const
{
    return Colonna == 0 ? GlobComuni[Voce].DesComune : GlobComuni[Voce].Provincia;
}
