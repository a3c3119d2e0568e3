// Whatever the XML layer reads, it writes; and what it wrote reads back to the
// same text.
#include "Comune.h"

#include "Ctrls/KoXmlLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    PreparaFuzz();
    QByteArray Primo;
    try {
        const TKoXMLDocumentPtr D = ReadXmlFromString(Byte(Data, Size));
        if (!D) return 0;
        Primo = WriteXmlToString(D.get());
    } catch (const EKoError &) {
        return 0;
    }
    TKoXMLDocumentPtr D2;
    try {
        D2 = ReadXmlFromString(Primo);
    } catch (const EKoError &E) {
        Violazione("il testo scritto non si rilegge", E.Messaggio().toUtf8() + "\n" + Primo);
    }
    NIR_VERIFICA(D2 != nullptr, Primo);
    const QByteArray Secondo = WriteXmlToString(D2.get());
    NIR_VERIFICA(Secondo == Primo, Primo + "\n----\n" + Secondo);
    return 0;
}
