// The reprint of a saved note, any bytes: the first byte chooses the register the
// information file names, the rest is the note. The reprint either writes its
// pages or ends with its one-line message; nothing in between.
#include "Comune.h"

#include "Src/output/RistampaNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size < 1) return 0;
    PreparaFuzz();
    static const char *const Registri[] = {"SICC", "SIL", "SIVG", "GDP", "SIEC"};
    const QString Cartella = CartellaFuzz();
    const QString Nota = Cartella + QStringLiteral("Nota.xml");
    ScriviFuzz(Nota, Byte(Data + 1, Size - 1));
    ScriviInfoExtra(Cartella + QStringLiteral("Nota.ini"),
                    {QString::fromLatin1(Registri[Data[0] % 5]), QStringLiteral("0580910098")});
    const QString Uscita = Cartella + QStringLiteral("stampa");
    QDir(Uscita).removeRecursively();
    try {
        RistampaNota(Nota, Uscita);
    } catch (const EKoError &) {
    }
    return 0;
}
