// A saved note of the enforcement register, any bytes: the reader either returns
// a note or raises its message; what it read must then write back as a note.
#include "Comune.h"

#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    PreparaFuzz();
    TNotaNIR Partenza;
    Partenza.Sistema = QStringLiteral("SIEC");
    try {
        // The reader touches nothing but the note it returns.
        if (const std::optional<TNotaNIR> Nota = LeggiXMLNIR_SIEC(Byte(Data, Size), Partenza))
            GetTestoFinaleNota(*Nota, RecordNotaDaModello(*Nota));
    } catch (const EKoError &) {
        // a message for the user: the reading stops, the program goes on
    }
    return 0;
}
