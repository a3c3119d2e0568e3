/*
 * Checks the KoLib file helpers: splitting and validating names, the private documents folder,
 * numbered subfolders, and reading and writing whole files. Tests that touch a home folder use a
 * fixture that points HOME at a temporary directory and puts the old value back in TearDown, so
 * the real user's files are never involved.
 */
#include "Ctrls/KoLib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Scrivi(const QString &Nome, const QByteArray &B)
{
    QFile F(Nome);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(B);
}

TEST(NomiFile, EstensioneValiditaPulizia)
{
    // Only the last extension of the final path component is removed; a dot in a folder name is
    // left alone.
    const std::pair<const char *, const char *> Est[] = {
        {"Nota.prima.xml", "Nota.prima"}, {"Nota", "Nota"}, {"Nota.", "Nota"}, {"/a.b/Nota", "/a.b/Nota"},
        {"/a/b/Nota.xml", "/a/b/Nota"},
    };
    for (const auto &[In, Out] : Est)
        EXPECT_EQ(EstraiNomeSenzaExt(QString::fromLatin1(In)), QString::fromLatin1(Out)) << In;

    // CON, PRN, LPT and COM, in any case, are refused alone, with a digit, with a space and a
    // digit, or with an extension, while longer words and AUX pass. Leading or trailing dots and
    // characters such as / : | ? and tab are refused, and the empty name passes.
    const std::pair<const char *, bool> Validi[] = {
        {"CON", false},   {"CON.xml", false},         {"con9", false},  {"LPT", false},  {"Prn", false},
        {"LPT 1", false}, {"com1.xml", false},        {"CONx", true},   {"AUX", true},   {"Contratto", true},
        {"PRNX", true},   {".nota", false},           {"nota.", false}, {"a/b", false},  {"a:b", false},
        {"", true},       {"Rossi c. Bianchi", true}, {"a|b", false},   {"a\tb", false}, {"a?b", false},
    };
    for (const auto &[N, Atteso] : Validi)
        EXPECT_EQ(IsFileNameValid(QString::fromLatin1(N)), Atteso) << N;
    EXPECT_TRUE(IsFileNameValid(QStringLiteral("Società ÿ")));

    EXPECT_EQ(CleanFileName(QStringLiteral("a/b:c.d"), false), QStringLiteral("a-b-c.d"));
    // With true the dot is removed as well instead of kept.
    EXPECT_EQ(CleanFileName(QStringLiteral("a/b:c.d"), true), QStringLiteral("a-b-cd"));
    EXPECT_EQ(CleanFileName(QStringLiteral("Città\x7f*"), false), QStringLiteral("Città--"));
    EXPECT_FALSE(IsCharValidForFileName(255));
    EXPECT_TRUE(IsCharValidForFileName(200));
}

class CasaTemporanea : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Home = Dir.path() + u'/';
        VecchiaHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(Dir.path()));
    }
    void TearDown() override { qputenv("HOME", VecchiaHome); }
    QTemporaryDir Dir;
    QString Home;
    QByteArray VecchiaHome;
};

TEST_F(CasaTemporanea, CartellaPrivata)
{
    // Neither Documenti nor Documents: straight into the home folder.
    EXPECT_EQ(GetPrivatePath(QStringLiteral("Dazavuzi")), Home + QStringLiteral("Dazavuzi/"));
    EXPECT_TRUE(QDir(Home + QStringLiteral("Dazavuzi")).exists());

    QDir(Home).mkdir(QStringLiteral("Documents"));
    // Documenti is preferred to Documents, and either is preferred to the bare home folder. The
    // folder is created, and the path ends with a slash.
    EXPECT_EQ(GetPrivatePath(QStringLiteral("X")), Home + QStringLiteral("Documents/X/"));
    QDir(Home).mkdir(QStringLiteral("Documenti"));
    EXPECT_EQ(GetPrivatePath(QStringLiteral("X")), Home + QStringLiteral("Documenti/X/"));

    // A file where the folder should be: no folder, empty answer.
    Scrivi(Home + QStringLiteral("Documenti/Occupato"), "x");
    EXPECT_EQ(GetPrivatePath(QStringLiteral("Occupato")), QString());

    qputenv("HOME", QByteArray());
    EXPECT_EQ(GetPrivatePath(QStringLiteral("X")), QString());
}

TEST_F(CasaTemporanea, SottocartellaNumerata)
{
    QDir(Home).mkdir(QStringLiteral("tmp0001"));
    QDir(Home).mkdir(QStringLiteral("tmp0003"));
    QString P;
    // The lowest free four-digit number fills the gap: with 0001 and 0003 taken, the first call
    // gets 0002 and the next gets 0004. The base works with or without a trailing slash.
    EXPECT_TRUE(CreateSubDirectoryUnivoca(Dir.path(), QStringLiteral("tmp"), P));
    EXPECT_EQ(P, Home + QStringLiteral("tmp0002"));
    EXPECT_TRUE(QDir(P).exists());
    EXPECT_TRUE(CreateSubDirectoryUnivoca(Home, QStringLiteral("tmp"), P));
    EXPECT_EQ(P, Home + QStringLiteral("tmp0004"));
    // A file of that name counts as taken.
    Scrivi(Home + QStringLiteral("x0001"), "");
    EXPECT_TRUE(CreateSubDirectoryUnivoca(Home, QStringLiteral("x"), P));
    EXPECT_EQ(P, Home + QStringLiteral("x0002"));
}

TEST_F(CasaTemporanea, LetturaEScrittura)
{
    const QString F = Home + QStringLiteral("f.txt");
    // A missing file reads as empty through the two string loaders but raises through
    // LoadFileToByteArray.
    EXPECT_EQ(LoadFileToString(F), QByteArray());
    EXPECT_EQ(LoadAnsiFileToString(F), QString());
    EXPECT_THROW(LoadFileToByteArray(F), EKoError);

    Scrivi(F, QByteArray("uno\r\ndue\rtre\n\x80 \xe0", 16));
    EXPECT_EQ(LoadFileToString(F), QByteArray("uno\r\ndue\rtre\n\x80 \xe0", 16));
    // CR LF and lone CR both become LF, the bytes are decoded as Windows-1252, and a line end is
    // added to the last line, which had none.
    EXPECT_EQ(LoadAnsiFileToString(F), QStringLiteral("uno\ndue\ntre\n€ à\n"));

    SaveByteArrayToFile(QByteArray(), F);
    EXPECT_EQ(QFile(F).size(), 0);
    SaveStringToFile_UTF8(QStringLiteral("Città"), F);
    // Written as UTF-8 with no byte order mark in front.
    EXPECT_EQ(LoadFileToByteArray(F), QByteArray("Citt\xc3\xa0"));
    EXPECT_THROW(SaveByteArrayToFile("x", Home + QStringLiteral("manca/f.txt")), EKoError);
}

}   // namespace
