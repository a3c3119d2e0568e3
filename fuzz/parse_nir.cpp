// A saved note of the standard registers, any bytes: the reader either fills the
// model or raises its message; what it read must then write back as a note.
#include "Comune.h"

#include "Src/model/NIRLettura.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    PreparaFuzz();
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = QStringLiteral("SICC");
    try {
        if (ParseXMLNIR(Byte(Data, Size))) GetTestoFinaleNota(RecordNotaDaModello());
    } catch (const EKoError &) {
        // a message for the user: the reading stops, the program goes on
    }
    return 0;
}
