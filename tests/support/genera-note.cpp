// genera-note N CARTELLA [SEME]: writes N generated notes into CARTELLA as the print
// saves them, the final XML and the information file of each, named by the note's
// number ("00042.xml", "00042.ini"), and "elenco.txt" with the path of each number.
// The same N and SEME give the same files: two builds that write and save notes
// alike give folders that "diff -r" finds identical.
#include "NoteGenerateSalvate.h"

#include "Ctrls/KoLib.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    const QStringList A = App.arguments();
    bool NOk = false, SemeOk = true;
    const int N = A.value(1).toInt(&NOk);
    const unsigned Seme = A.size() > 3 ? A.at(3).toUInt(&SemeOk) : 1u;
    if (A.size() < 3 || A.size() > 4 || !NOk || N < 0 || !SemeOk) {
        std::fprintf(stderr, "Uso: genera-note N CARTELLA [SEME]\n");
        return 2;
    }
    const QString Cartella = QDir(A.at(2)).absolutePath() + QLatin1Char('/');
    if (!QDir().mkpath(Cartella)) {
        std::fprintf(stderr, "Impossibile creare la cartella %s\n", qPrintable(Cartella));
        return 1;
    }
    try {
        QString Elenco;
        for (int i = 0; i < N; ++i)
            Elenco += QStringLiteral("%1 %2\n")
                          .arg(i, 5, 10, QLatin1Char('0'))
                          .arg(SalvaNotaGenerata(Cartella, i, Seme));
        SaveStringToFile_UTF8(Elenco, Cartella + QStringLiteral("elenco.txt"));
    } catch (const EKoError &E) {
        std::fprintf(stderr, "%s\n", qPrintable(E.Messaggio()));
        return 1;
    } catch (const std::exception &E) {
        std::fprintf(stderr, "%s\n", E.what());
        return 1;
    }
    return 0;
}
