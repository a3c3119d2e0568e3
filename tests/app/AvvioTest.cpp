/*
 * Checks the start-up settings readers and writers, the scale ratio for the screen, and the choice
 * of the private folder. The fixture gives each test a temporary folder, and Scrivi writes raw INI
 * text into it. The cases feed that text to LeggiImpostazioniAvvio and the Ini* helpers, then
 * compare the values read or the exact bytes left on disk. The ratio cases trace fixed zoom and
 * dots-per-inch pairs through CalcolaRapportoRes and RapportoResPerSchermo. The path test rewrites
 * HOME and XDG_RUNTIME_DIR so that ImpostaPercorsi walks three fallbacks, and puts both variables
 * back at the end.
 */
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileIni : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    // Writes Testo over one fixed file name and returns its path, so each call replaces the
    // previous text. The QFile closes when it goes out of scope at return, so the bytes are on
    // disk before the caller reads them.
    QString Scrivi(const QByteArray &Testo)
    {
        const QString F = Dir.filePath(QStringLiteral("Dazavuzi.ini"));
        QFile File(F);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Testo);
        return F;
    }
    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir Dir;
};

TEST_F(FileIni, LeDueImpostazioni)
{
    struct Caso {
        const char *Testo;
        int Zoom;
        bool NoOpenSave;
    };
    // The cases cover several rules. NoOpenSave is true only for "S", even with spaces around it,
    // but not for "s" or "SI". Section and key names match in any case, and CRLF lines read like
    // LF lines. A Zoom that is not a number, a key found only in another section, and an empty
    // file all give the defaults of 100 and false.
    const Caso Casi[] = {
        {"[ParametriGenerali]\nZoom=150\nNoOpenSave=S\n", 150, true},
        {"[ParametriGenerali]\r\nNoOpenSave=s\r\n", 100, false},
        {"[ParametriGenerali]\nNoOpenSave=SI\n", 100, false},
        {"[ParametriGenerali]\nNoOpenSave = S \nZoom=abc\n", 100, true},
        {"[parametrigenerali]\nzoom=200\n", 200, false},
        {"[Altro]\nZoom=200\nNoOpenSave=S\n[ParametriGenerali]\n", 100, false},
        {"", 100, false},
    };
    for (const auto &C : Casi) {
        // Every case rewrites the same file, so the reader sees only that case's text.
        const TImpostazioniAvvio I = LeggiImpostazioniAvvio(Scrivi(C.Testo));
        EXPECT_EQ(I.Zoom, C.Zoom) << C.Testo;
        EXPECT_EQ(I.NoOpenSave, C.NoOpenSave) << C.Testo;
    }
    // A missing file reads as the defaults and is not created.
    const QString Manca = Dir.filePath(QStringLiteral("manca.ini"));
    const TImpostazioniAvvio I = LeggiImpostazioniAvvio(Manca);
    EXPECT_EQ(I.Zoom, 100);
    EXPECT_FALSE(I.NoOpenSave);
    EXPECT_FALSE(QFile::exists(Manca));
}

// Shows that the rest of the file survives writing. A key missing from its section goes after that
// section's last key, before the blank line. The lower-case second write finds the same key and
// replaces 175 with 130. A new section is appended after a blank line. The newline inside the
// value comes out as a space, so "Zoom=1" cannot start a key of its own.
TEST_F(FileIni, ScritturaTieneIlResto)
{
    const QString F = Scrivi("; commento\n[ParametriGenerali]\nNoOpenSave=S\n\n[Altro]\nZoom=7\n");
    IniScriviIntero(F, QStringLiteral("ParametriGenerali"), QStringLiteral("Zoom"), 175);
    IniScriviIntero(F, QStringLiteral("parametrigenerali"), QStringLiteral("zoom"), 130);
    IniScriviStringa(F, QStringLiteral("Nuova"), QStringLiteral("K"), QStringLiteral("a\nZoom=1"));
    QFile File(F);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(),
              QByteArray("; commento\n[ParametriGenerali]\nNoOpenSave=S\nZoom=130\n\n"
                         "[Altro]\nZoom=7\n\n[Nuova]\nK=a Zoom=1\n"));
    // The other section's Zoom still reads 7, so the writes left it alone.
    EXPECT_EQ(IniLeggiIntero(F, QStringLiteral("Altro"), QStringLiteral("Zoom"), 0), 7);
}

// The second write replaces Sistema instead of adding a second section. Writing into a folder that
// does not exist throws EKoError rather than failing silently.
TEST_F(FileIni, InformazioniDellaNota)
{
    const QString F = Dir.filePath(QStringLiteral("Rossi.ini"));
    EXPECT_EQ(LeggiInfoExtra(F).Sistema, QString());
    ScriviInfoExtra(F, {QStringLiteral("SICC"), QStringLiteral("0580910098")});
    ScriviInfoExtra(F, {QStringLiteral("SIEC"), QStringLiteral("0580910098")});
    const TInfoExtra I = LeggiInfoExtra(F);
    EXPECT_EQ(I.Sistema, QStringLiteral("SIEC"));
    EXPECT_EQ(I.Ufficio, QStringLiteral("0580910098"));
    QFile File(F);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), QByteArray("[InfoExtra]\nSistema=SIEC\nUfficio=0580910098\n"));
    EXPECT_THROW(ScriviInfoExtra(Dir.filePath(QStringLiteral("manca/x.ini")), I), EKoError);
}

TEST(RapportoRes, TabellaDelloZoom)
{
    // The expected ratios are not all reduced: 150 gives 300/200 while 200 gives 2/1. So numerator
    // and denominator are compared separately, not their quotient.
    const std::tuple<int, int, int> Casi[] = {
        {100, 1, 1}, {120, 1, 1},     {130, 130, 100}, {150, 300, 200}, {175, 175, 100},
        {200, 2, 1}, {250, 250, 100}, {300, 3, 1},     {400, 4, 1},     {0, 1, 1},
    };
    for (const auto &[Zoom, Num, Den] : Casi) {
        // Default-constructed; CalcolaRapportoRes fills it through the reference.
        TRapportoRes R;
        CalcolaRapportoRes(Zoom, R);
        EXPECT_EQ(R.Num, Num) << Zoom;
        EXPECT_EQ(R.Den, Den) << Zoom;
    }
}

TEST(RapportoRes, DalloSchermo)
{
    // The zoom counts only at 96 dots per inch.
    const std::tuple<int, int, int, int> Casi[] = {
        {96, 150, 300, 200}, {96, 120, 1, 1},     {144, 150, 148, 96}, {144, 100, 148, 96},
        {120, 100, 119, 96}, {192, 400, 206, 96}, {110, 200, 110, 96}, {72, 100, 72, 96},
    };
    for (const auto &[Dpi, Zoom, Num, Den] : Casi) {
        const TRapportoRes R = RapportoResPerSchermo(Dpi, Zoom);
        EXPECT_EQ(R.Num, Num) << Dpi << " " << Zoom;
        EXPECT_EQ(R.Den, Den) << Dpi << " " << Zoom;
    }
}

TEST(Percorsi, CartellaPrivataEFileImpostazioni)
{
    QTemporaryDir Casa, Exe;
    // Saved so that it can be restored, because every later test reads the same process
    // environment.
    const QByteArray Vecchia = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Casa.path()));
    // With a Documents folder at home, the private folder is expected under it.
    QDir(Casa.path()).mkdir(QStringLiteral("Documents"));
    ImpostaPercorsi(Exe.path());
    // ExePath ends with a slash, so file names are appended to it directly.
    EXPECT_EQ(ExePath, Exe.path() + u'/');
    EXPECT_EQ(PrivatePath, Casa.path() + QStringLiteral("/Documents/Dazavuzi/"));
    EXPECT_EQ(StartIniFile, PrivatePath + QStringLiteral("Dazavuzi.ini"));
    EXPECT_FALSE(QFile::exists(StartIniFile));

    // A home folder where nothing can be made: the user's runtime folder, which is
    // his own and writable (the program's folder is not, once installed).
    QTemporaryDir Runtime;
    const QByteArray VecchioRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
    // HOME now names a plain file, so no folder can be made beneath it.
    QFile Occupata(Casa.filePath(QStringLiteral("file")));
    ASSERT_TRUE(Occupata.open(QIODevice::WriteOnly));
    qputenv("HOME", QFile::encodeName(Occupata.fileName()));
    ImpostaPercorsi(Exe.path());
    EXPECT_EQ(PrivatePath, Runtime.path() + QStringLiteral("/Dazavuzi/"));
    // The fallback folder is made unreadable by group and others.
    EXPECT_EQ(QFileInfo(PrivatePath).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    // Not even that: beside the program, the last resort.
    qunsetenv("XDG_RUNTIME_DIR");
    ImpostaPercorsi(Exe.path());
    EXPECT_EQ(PrivatePath, ExePath);
    qputenv("XDG_RUNTIME_DIR", VecchioRuntime);
    qputenv("HOME", Vecchia);
}

}   // namespace
