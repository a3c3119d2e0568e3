// genera_semi CARTELLA_CORPUS: writes the seed inputs of the fuzz targets from the
// notes of the tests (one saved note of every path) and the first lines of each
// reference file. Run once by hand when the note's form changes; the seeds are
// committed under fuzz/corpus.
#include "tests/support/NoteDiOgniRegistro.h"

#include "Src/model/NIRXml.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Folder that receives every seed. `main` sets it once, before any call to `Scrivi`, and each fuzz
// target gets its own subfolder under it.
QString gCorpus;

void Scrivi(const QString &Target, const QString &Nome, const QByteArray &Dati)
{
    // `mkpath` creates the target's folder and any missing parents. It does nothing when the
    // folder already exists, so repeated seeds for one target are fine.
    QDir().mkpath(gCorpus + Target);
    QFile F(gCorpus + Target + QLatin1Char('/') + Nome);
    // A failed open or a short write is reported on stderr and the run goes on, so the remaining
    // seeds are still written.
    if (!F.open(QIODevice::WriteOnly) || F.write(Dati) != Dati.size())
        std::fprintf(stderr, "non scritto: %s\n", qPrintable(F.fileName()));
}

// The first lines of a reference file, enough to show the fuzzer its layout.
QByteArray Inizio(const QString &Nome, int Righe)
{
    // Reads from `ExePath`, so `main` must set `ExePath` before the table seeds. A missing file
    // yields an empty array, and that seed is then only its selector byte.
    QFile F(ExePath + Nome);
    QByteArray R;
    if (!F.open(QIODevice::ReadOnly)) return R;
    // Stops after `Righe` lines or at end of file, whichever comes first; `readLine` keeps each
    // line's ending, so the layout reaches the fuzzer unchanged.
    for (int I = 0; I < Righe && !F.atEnd(); ++I)
        R += F.readLine();
    return R;
}

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    // Exactly one argument, the corpus folder; anything else prints the usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "Uso: genera_semi CARTELLA_CORPUS\n");
        return 2;
    }
    gCorpus = ConSeparatore(QString::fromLocal8Bit(argv[1]));
    ExePath = ConSeparatore(QCoreApplication::applicationDirPath());

    static const char *const Registri[] = {"SICC", "SIL", "SIVG", "GDP", "SIEC"};
    // Every note goes to `xml_andata_ritorno`; only the reopenable ones also feed the readers and
    // the reprint.
    for (const TPercorsoNota &P : PercorsiNota()) {
        const QByteArray Testo = GetTestoFinaleNota(P.Prepara());
        const QString Nome = QString::fromLatin1(P.Nome).replace(u' ', u'_') + QStringLiteral(".xml");
        // `gNIRSistema` is read after `P.Prepara()` and `GetTestoFinaleNota` have run for this
        // path.
        const bool Esecuzione = gNIRSistema == QLatin1String("SIEC");
        Scrivi(QStringLiteral("xml_andata_ritorno"), Nome, Testo);
        if (!P.Riapribile) continue;
        Scrivi(Esecuzione ? QStringLiteral("parse_nir_siec") : QStringLiteral("parse_nir"), Nome, Testo);
        // The leading byte is the register's index in the same order `ristampa.cpp` picks with
        // `Data[0] % 5`, so a SIL note is prefixed with byte 1.
        for (int I = 0; I < 5; ++I)
            if (gNIRSistema == QLatin1String(Registri[I]))
                Scrivi(QStringLiteral("ristampa"), Nome, QByteArray(1, char(I)) + Testo);
    }

    // `Selettore` matches the case of `tabelle.cpp`'s `switch (Data[0] % 7)`: 4 reaches
    // `RiempiComuni`. For `oggetti.txt`, 1 / 7 gives 0, so the first register of that list is
    // used.
    const struct {
        int Selettore;
        const char *File;
        int Righe;
    } Tabelle[] = {{0, "Uffici.txt", 6},      {1, "oggetti.txt", 4},
                   {2, "ContribUnif.txt", 3}, {3, "ContribUnif_Scaglioni.txt", 5},
                   {4, "Comuni.txt", 8},      {5, "Nazioni.txt", 8}};
    for (const auto &T : Tabelle)
        Scrivi(QStringLiteral("tabelle"), QString::fromLatin1(T.File),
               QByteArray(1, char(T.Selettore)) + Inizio(QString::fromLatin1(T.File), T.Righe));
    // Fixed-width records: a five-character number, then space-padded fields. The second record
    // stops early and holds a UTF-8 accented letter, so the loader also meets a short line.
    const QByteArray Rubrica = "00002" + QByteArray("ROSSI").leftJustified(40)
        + QByteArray("MARIO").leftJustified(30) + "RSSMRA70A01H501U"
        + QByteArray("VIA ROMA 1").leftJustified(50) + QByteArray("ROMA").leftJustified(40) + "00100RM"
        + QByteArray("m@x.it").leftJustified(100) + QByteArray("m@pec.it").leftJustified(100)
        + QByteArray(60, ' ') + "\r\n00001" + QByteArray("NICCOL\xc3\x92").leftJustified(30) + "ANNA";
    // Selector 6 gives 6 % 7 = 6, the default case, which runs the save-and-reread check in
    // `Rubrica`.
    Scrivi(QStringLiteral("tabelle"), QStringLiteral("Avvocati.txt"), QByteArray(1, char(6)) + Rubrica);

    // The conversion seeds are named `semi1` to `semi10` in the order listed.
    int N = 0;
    for (const char *S : {"01/02/2024", "1/2/24", " 7/11/1999", "31-12-20", "1.234,56", "1234.56", "-0,5",
                          "12e3", "999999999999,9999", "00000000000000000001.5"})
        Scrivi(QStringLiteral("conversioni"), QStringLiteral("semi%1").arg(++N), S);

    // settings: mode, columns, level, maximum rows, rows, flags; then the data
    const QByteArray Nota = GetTestoFinaleNota(PercorsiNota().first().Prepara()).left(500);
    // Settings bytes as `pdf417.cpp` reads them: mode 0, columns 1 + 10 % 30 = 11, level 0, max
    // rows 0, rows 0, flags 0 (not truncated, bar width 1, height 3, no Macro bit).
    Scrivi(QStringLiteral("pdf417"), QStringLiteral("nota"),
           QByteArray("\x00\x0a\x00\x00\x00\x00", 6) + Nota);
    Scrivi(QStringLiteral("pdf417"), QStringLiteral("testo"),
           QByteArray("\x01\x04\x02\x00\x00\x02", 6) + "Tribunale di Roma, R.G. 1234/2024");
    Scrivi(QStringLiteral("pdf417"), QStringLiteral("cifre"),
           QByteArray("\x02\x03\x01\x00\x05\x01", 6) + "0123456789012345678901234567890123456789012345");
    // Flags 0x40 is the bit `pdf417.cpp` takes as Macro when the mode is binary; here columns are
    // 1 + 5 = 6, level 1, rows 6, and the shorter note keeps the series small.
    Scrivi(QStringLiteral("pdf417"), QStringLiteral("macro"),
           QByteArray("\x00\x05\x01\x00\x06\x40", 6) + Nota.left(300));
    return 0;
}
