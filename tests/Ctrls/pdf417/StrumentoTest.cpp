// The command-line writer, run as a user runs it.
#include "DatiProva.h"
#include "tests/support/LettoreBarcode.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Codice stays -1 when the run times out, and then both outputs are also empty.
struct TEsito {
    int Codice = -1;
    QByteArray Uscita;
    QByteArray Errori;
};

TEsito Esegui(const QStringList &Argomenti)
{
    QProcess p;
    // The tool's path is fixed at build time through NIR_BIN_DIR. The run waits at most 30 seconds
    // for it to finish.
    p.start(QStringLiteral(NIR_BIN_DIR "/dazavuzi-barcode"), Argomenti);
    if (!p.waitForFinished(30000)) return {};
    // A crash reports -1 but keeps whatever output was captured.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

QString Scrivi(const QTemporaryDir &Dir, const QString &Nome, const QByteArray &Dati)
{
    QFile f(Dir.filePath(Nome));
    // The path is returned even if the write failed, so a failure shows up later as a missing or
    // empty input.
    if (f.open(QIODevice::WriteOnly)) f.write(Dati);
    return f.fileName();
}

}   // namespace

TEST(PDF417Strumento, ScriveLeImmaginiDellaNota)
{
    QTemporaryDir dir;
    // 1200 bytes give three images of 500, 500 and 200 bytes. Standard output must carry only the
    // count and a newline.
    const QByteArray nota = ByteCasuali(1200, 12);
    const QString ingresso = Scrivi(dir, QStringLiteral("nota.xml"), nota);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
    const QString uscita = dir.filePath(QStringLiteral("out"));

    const TEsito e = Esegui({ingresso, uscita});
    ASSERT_EQ(e.Codice, 0) << e.Errori.toStdString();
    EXPECT_EQ(e.Uscita, QByteArray("3\n"));
    EXPECT_TRUE(e.Errori.isEmpty());
    QByteArray riletto;
    for (int i = 1; i <= 3; ++i) {
        // With no options, the default prefix is DAZAVUZI, with indices 1 to 3. Each image is
        // 8-bit and 240 x 130.
        QImage img(QDir(uscita).filePath(QStringLiteral("DAZAVUZI%1.bmp").arg(i)), "BMP");
        ASSERT_EQ(img.format(), QImage::Format_Indexed8);
        ASSERT_EQ(img.size(), QSize(240, 130));
        const auto l = LeggiSimbolo(img, 1, 0, true);
        ASSERT_TRUE(l);
        riletto += l->Dati;
    }
    EXPECT_EQ(riletto, nota);

    // Own prefix and a unique number, options before the operands.
    const TEsito u = Esegui(
        {QStringLiteral("--unique"), QStringLiteral("--prefix"), QStringLiteral("NOTA"), ingresso, uscita});
    ASSERT_EQ(u.Codice, 0) << u.Errori.toStdString();
    EXPECT_EQ(u.Uscita, QByteArray("3\n"));
    // Counting only NOTA files keeps the earlier DAZAVUZI images out of the count. The pattern
    // requires digits ending in the piece index 1 to 3.
    const QStringList nuovi = QDir(uscita).entryList({QStringLiteral("NOTA*")}, QDir::Files);
    ASSERT_EQ(nuovi.size(), 3);
    for (const QString &n : nuovi)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^NOTA[0-9]+[123]\\.bmp$")).match(n).hasMatch())
            << n.toStdString();
}

TEST(PDF417Strumento, CreaLaCartellaDiUscitaMancante)
{
    QTemporaryDir dir;
    const QString ingresso = Scrivi(dir, QStringLiteral("nota.xml"), "<nota/>");
    // Two levels of the output folder are missing, and the tool must create both.
    const QString uscita = dir.filePath(QStringLiteral("manca/out"));
    const TEsito e = Esegui({ingresso, uscita});
    EXPECT_EQ(e.Codice, 0) << e.Errori.toStdString();
    EXPECT_EQ(e.Uscita, QByteArray("1\n"));
    EXPECT_EQ(LeggiPDF417DaFile(QDir(uscita).filePath(QStringLiteral("DAZAVUZI1.bmp"))),
              QList<QByteArray>{"<nota/>"});
}

TEST(PDF417Strumento, ErroriSuUnaRigaEUscitaNonNulla)
{
    QTemporaryDir dir;
    const QString buona = Scrivi(dir, QStringLiteral("nota.xml"), "<nota/>");
    const QString vuota = Scrivi(dir, QStringLiteral("vuota.xml"), QByteArray());
    const QString file = Scrivi(dir, QStringLiteral("file"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
    const QString out = dir.filePath(QStringLiteral("out"));
    struct Caso {
        const char *Nome;
        QStringList Argomenti;
        const char *Testo;   // part of the message
    };
    // Each case gives arguments the tool must reject, plus a fragment that its single error line
    // must contain, such as the missing file's name or the unknown option.
    const Caso casi[] = {
        {"input missing", {dir.filePath(QStringLiteral("manca.xml")), out}, "manca.xml"},
        {"input empty", {vuota, out}, "stringa sorgente vuota: impossibile generare codice a barre"},
        {"input a folder", {dir.path(), out}, "impossibile leggere"},
        {"folder is a file", {buona, file}, "impossibile creare la cartella"},
        {"folder under a file", {buona, file + QStringLiteral("/out")}, "impossibile creare la cartella"},
        {"one operand", {buona}, "uso:"},
        {"unknown option", {buona, out, QStringLiteral("--bianco")}, "--bianco"},
        {"prefix without name", {buona, out, QStringLiteral("--prefix")}, "uso:"},
    };
    // Every failure must exit with a nonzero code, print nothing on standard output, write exactly
    // one newline-terminated line to standard error, and leave the out folder empty.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Nome);
        const TEsito e = Esegui(c.Argomenti);
        EXPECT_NE(e.Codice, 0);
        EXPECT_TRUE(e.Uscita.isEmpty()) << e.Uscita.toStdString();
        EXPECT_EQ(e.Errori.count('\n'), 1) << e.Errori.toStdString();
        EXPECT_TRUE(e.Errori.endsWith('\n'));
        EXPECT_TRUE(e.Errori.contains(c.Testo)) << e.Errori.toStdString();
        EXPECT_TRUE(QDir(out).isEmpty());
    }
}
