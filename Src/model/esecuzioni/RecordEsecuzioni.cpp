// The opening of an insolvency proceeding from its page's record.
#include "RecordEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"

#include <iterator>

QString GetTipoAperturaAPC(const TRecordDatiConcorsuali &R)
{
    if (R.IdxTipoIscrizione != 0) return QStringLiteral("0003");
    static const char *const PerParte[] = {"0002", "0000", "0001", "0003", "0004"};
    if (R.IdxParteIstante < 0 || R.IdxParteIstante >= int(std::size(PerParte))) return QString();
    return QString::fromLatin1(PerParte[R.IdxParteIstante]);
}
