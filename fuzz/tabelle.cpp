// Every reference-table loader on any bytes; the first byte chooses the loader.
// The address book, the one file the program writes, must come back as it was
// read once it is saved and read again.
#include "Comune.h"

#include "Src/refdata/AppLib.h"

namespace {

bool Uguali(const TAvvocatoEle &A, const TAvvocatoEle &B)
{
    return A.Cognome == B.Cognome && A.Nome == B.Nome && A.CodiceFiscale == B.CodiceFiscale
        && A.Indirizzo == B.Indirizzo && A.Comune == B.Comune && A.Cap == B.Cap && A.Provincia == B.Provincia
        && A.EMail == B.EMail && A.Pec == B.Pec && A.TesseraNumero == B.TesseraNumero
        && A.NumAvvocato == B.NumAvvocato;
}

void Rubrica(const QString &File)
{
    RiempiAvvocati(File);
    const TGlobAvvocati Letti = GlobAvvocati;
    const QString Salvato = CartellaFuzz() + QStringLiteral("Avvocati-salvato.txt");
    SalvaAvvocati(Salvato);
    RiempiAvvocati(Salvato);
    NIR_VERIFICA(GlobAvvocati.size() == Letti.size(), QByteArray::number(Letti.size()));
    for (qsizetype I = 0; I < Letti.size(); ++I)
        NIR_VERIFICA(Uguali(GlobAvvocati[I], Letti[I]),
                     (Letti[I].Cognome + u'|' + GlobAvvocati[I].Cognome).toUtf8());
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size < 1) return 0;
    PreparaFuzz();
    const QString File = CartellaFuzz() + QStringLiteral("tabella.txt");
    ScriviFuzz(File, Byte(Data + 1, Size - 1));
    static const char *const Registri[] = {"SICC", "SIL", "SIVG", "SIEC", "GDP", "APC"};
    try {
        switch (Data[0] % 7) {
        case 0: RiempiUffGiud(File); break;
        case 1: RiempiOggMin(QString::fromLatin1(Registri[(Data[0] / 7) % 6]), File); break;
        case 2: RiempiContribUnif(File); break;
        case 3: RiempiContribUnifScaglioni(File); break;
        case 4: RiempiComuni(File); break;
        case 5: RiempiNazioni(File); break;
        default: Rubrica(File); break;
        }
    } catch (const EKoError &) {
    }
    return 0;
}
