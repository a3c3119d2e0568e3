// nir_salva_senza_fine CARTELLA: saves the address book and a note into CARTELLA
// as the program does, alternating two versions of each, until it is killed.
// Prints "via" when it starts saving and "giro" after every round of saves.
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) return 2;
    const QString Cartella = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Two versions of each file, distinct in every byte's neighbourhood and long
    // enough that a kill lands in the middle of a write.
    TGlobAvvocati Rubrica[2];
    QByteArray Nota[2];
    for (int V = 0; V < 2; ++V) {
        for (int I = 0; I < 400; ++I)
            Rubrica[V].append({QString(), QStringLiteral("AVVOCATO %1 VERSIONE %2").arg(I).arg(V), QStringLiteral("NOME")});
        Nota[V] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo v=\"" + QByteArray::number(V)
                  + "\">" + QByteArray(60000, char('a' + V)) + "</IscrizioneNotaRuolo>";
    }
    std::puts("via");
    std::fflush(stdout);
    for (unsigned N = 1;; ++N) {
        GlobAvvocati = Rubrica[N % 2];
        SalvaAvvocati(Cartella + QStringLiteral("Avvocati.txt"));
        SaveXmlNirToFile(Nota[N % 2], Cartella + QStringLiteral("Nota.xml"));
        SalvaInfoNotaNIR(Cartella + QStringLiteral("Nota.ini"), N % 2 ? QStringLiteral("SIEC") : QStringLiteral("SICC"),
                         QStringLiteral("0580910098"));
        std::puts("giro");
        std::fflush(stdout);
    }
}
