// The offices the user adds: the shape of an office code, the user's file read at
// start-up whatever it holds, and written without losing a line.
#include "Src/refdata/AppLib.h"
#include "Supporto.h"
#include "Src/refdata/UfficiUtente.h"

#include <QDir>

namespace {

TEST(FormaCodiceUfficio, TenDigitsWithTheirCheckDigitOrElevenWithLuhn)
{
    const struct {
        const char *Codice;
        bool Valido;
    } Casi[] = {
        {"0580910098", true},     // Tribunale di Roma
        {"0580910156", true},     // Giudice di Pace di Roma
        {"0850040065", true},     // Corte d'Appello di Caltanissetta
        {"0580910097", false},    // check digit one off
        {"0580910089", false},    // two digits swapped
        {"06304911552", true},    // Giudice di Pace di Barra
        {"04801401524", true},    // Empoli
        {"80417740588", true},    // Corte di Cassazione
        {"06304911553", false},   // Luhn digit one off
        {"06100500902", false},   // Napoli Nord, as the sources give it
        {"058091009", false},
        {"058091009800", false},
        {"05809100UMO", false},
        {"058091009 ", false},
        {"", false},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(FormaCodiceUfficioValida(QString::fromLatin1(C.Codice)), C.Valido) << C.Codice;
}

TEST(FormaCodiceUfficio, EveryDeliveredCodeHasItButOne)
{
    // The shape was deduced from the ministry's codes: the delivered ones, gathered
    // from other sources, confirm it (Napoli Nord is given so by both sources).
    RiempiUffGiud(QStringLiteral(NIR_SOURCE_DIR "/data/Uffici.txt"));
    ASSERT_FALSE(GlobUffGiud.isEmpty());
    QStringList Senza;
    for (const TUffGiudEle &U : GlobUffGiud)
        if (!FormaCodiceUfficioValida(U.CodUfficio)) Senza << U.CodUfficio;
    EXPECT_EQ(Senza, QStringList{"06100500902"});
    GlobUffGiud.clear();
}

TUffGiudEle Ufficio(const char *Gruppo, const char *Sottogruppo, const char *Codice, const char *Nome)
{
    TUffGiudEle U;
    U.CodGruppo = QString::fromUtf8(Gruppo);
    U.DesGruppo = QStringLiteral("REGIONE ") + U.CodGruppo;
    U.DesSottogruppo = QString::fromUtf8(Sottogruppo);
    U.CodUfficio = QString::fromUtf8(Codice);
    U.DesUfficio = QString::fromUtf8(Nome);
    return U;
}

TGlobUffGiud Consegnati()
{
    return {Ufficio("1", "Giudici di Pace", "0010000001", "Giudice di Pace di Aosta"),
            Ufficio("1", "Tribunali", "0010000002", "Tribunale di Aosta"),
            Ufficio("12", "Giudici di Pace", "0580910156", "Giudice di Pace di Roma")};
}

QStringList Elenco()
{
    QStringList R;
    for (const TUffGiudEle &U : GlobUffGiud)
        R << U.CodUfficio + (U.Utente ? QStringLiteral("*") : QString());
    return R;
}

class UfficiUtente : public ::testing::Test {
protected:
    void SetUp() override { GlobUffGiud = Consegnati(); }
    void TearDown() override { GlobUffGiud.clear(); }
    TCartellaDati D;
};

TEST_F(UfficiUtente, ABrokenLineIsSkippedNeverAnError)
{
    const QByteArray Testo =
        "# Uffici aggiunti dall'utente\r\n"
        "0940020153\tGiudice di Pace di Agnone\t12\tMOLISE\tGiudici di Pace\r\n"
        "0940020154\tsolo due campi\r\n"                            // too few fields
        "\tSenza codice\t12\tX\tGiudici di Pace\r\n"                // no code
        "0940 020\tCodice con spazio\t12\tX\tGiudici di Pace\r\n"   // not letters and digits
        "0940020155\t\t12\tX\tGiudici di Pace\r\n"                  // no name
        "0580910156\tDoppione di un ufficio consegnato\t12\tX\tGiudici di Pace\r\n"
        "0940020157\tNome \xff\xfe non UTF-8\t12\tX\tGiudici di Pace\r\n"
        "\r\n"
        "0010000009\tGiudice di Pace di Cogne\t1\tREGIONE 1\tGiudici di Pace";   // no line end
    RiempiUffGiudUtente(D.Scrivi(QStringLiteral("UfficiUtente.txt"), Testo));
    // In tree order: under its group and kind, by name.
    EXPECT_EQ(Elenco(),
              (QStringList{"0010000001", "0010000009*", "0010000002", "0940020153*", "0580910156"}));
    EXPECT_EQ(GlobUffGiud[TrovaUfficio(QStringLiteral("0940020153"))].DesUfficio,
              "Giudice di Pace di Agnone");
    EXPECT_EQ(GlobUffGiud[TrovaUfficio(QStringLiteral("0580910156"))].DesUfficio, "Giudice di Pace di Roma");
}

TEST_F(UfficiUtente, NoFileOrAnUnreadableOneAddsNothing)
{
    for (const QString &F : {D.Percorso(QStringLiteral("manca.txt")), D.Percorso(QString()), QString()}) {
        RiempiUffGiudUtente(F);
        EXPECT_EQ(Elenco(), (QStringList{"0010000001", "0010000002", "0580910156"})) << F.toStdString();
    }
}

TEST_F(UfficiUtente, AddedKeepingEveryLineAlreadyThere)
{
    const QString F = D.Percorso(QStringLiteral("UfficiUtente.txt"));
    AggiungiUfficioUtente(F, Ufficio("12", "Giudici di Pace", "0940020153", "Giudice di Pace di Agnone"));
    EXPECT_EQ(D.Leggi(QStringLiteral("UfficiUtente.txt")),
              "# Uffici aggiunti dall'utente: codice, denominazione, codice gruppo, gruppo, sottogruppo "
              "(separati da TAB)\r\n"
              "0940020153\tGiudice di Pace di Agnone\t12\tREGIONE 12\tGiudici di Pace\r\n");
    // A line the program cannot read, typed by hand, stays.
    D.Scrivi(QStringLiteral("UfficiUtente.txt"),
             D.Leggi(QStringLiteral("UfficiUtente.txt")) + "riga rotta\n");
    AggiungiUfficioUtente(F, Ufficio("1", "Giudici di Pace", "06304911552", "Giudice di Pace\tdi Barra\r\n"));
    const QByteArray Dopo = D.Leggi(QStringLiteral("UfficiUtente.txt"));
    EXPECT_TRUE(Dopo.contains(
        "\r\nriga rotta\r\n06304911552\tGiudice di Pace di Barra\t1\tREGIONE 1\tGiudici di Pace\r\n"))
        << Dopo.constData();
    EXPECT_EQ(Elenco(),
              (QStringList{"0010000001", "06304911552*", "0010000002", "0940020153*", "0580910156"}));

    // The next start finds them again.
    GlobUffGiud = Consegnati();
    RiempiUffGiudUtente(F);
    EXPECT_EQ(Elenco(),
              (QStringList{"0010000001", "06304911552*", "0010000002", "0940020153*", "0580910156"}));
}

TEST_F(UfficiUtente, RefusedWithoutTouchingTheFileOrTheTable)
{
    const QString F = D.Percorso(QStringLiteral("UfficiUtente.txt"));
    const struct {
        const char *Codice;
        QString File;
    } Casi[] = {{"0580910156", F},   // already in the table
                {"", F},
                {"0940 02", F},
                {"0940020153", D.Percorso(QStringLiteral("manca/UfficiUtente.txt"))},   // cannot be written
                {"0940020153", QString()}};
    for (const auto &C : Casi) {
        EXPECT_THROW(AggiungiUfficioUtente(C.File, Ufficio("12", "Giudici di Pace", C.Codice, "Nuovo")),
                     EKoError)
            << C.Codice;
        EXPECT_EQ(Elenco(), (QStringList{"0010000001", "0010000002", "0580910156"}));
        EXPECT_FALSE(QFile::exists(F));
    }
}

}   // namespace
