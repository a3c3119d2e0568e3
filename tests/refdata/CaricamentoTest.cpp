// The loading rules of the reference tables, each shown on a small fixture.
#include "Src/refdata/AppLib.h"
#include "tests/support/InterazioneTest.h"
#include "Supporto.h"

#include <functional>

namespace {

// One line of the offices file has six fixed-width fields of 10, 25, 80, 60, 15 and 80 characters,
// 270 in all: group code, group name, preferred name, subgroup, office code and alternative name.
QString Uff(const QString &Gruppo, const QString &Preferito, const QString &Sotto, const QString &Codice,
            const QString &Alternativo = {}, const QString &DesGruppo = QStringLiteral("LAZIO"))
{
    return Rec(
        {{Gruppo, 10}, {DesGruppo, 25}, {Preferito, 80}, {Sotto, 60}, {Codice, 15}, {Alternativo, 80}});
}

// One line of the subjects file: 100 characters of role text, 80 of matter, the 11-character key,
// then three 250-character descriptions with the middle one always empty, 941 characters in all.
QString Ogg(const QString &Chiave, const QString &Des, const QString &DesGDP = {})
{
    return Rec({{QStringLiteral("Rito"), 100},
                {QStringLiteral("Materia"), 80},
                {Chiave, 11},
                {Des, 250},
                {QString(), 250},
                {DesGDP, 250}});
}

// Each loaded office as "code|name" in table order, so a single list comparison checks filtering,
// naming and sorting together.
QStringList CodiciEDescrizioni()
{
    QStringList R;
    for (const TUffGiudEle &U : GlobUffGiud)
        R << U.CodUfficio + QLatin1Char('|') + U.DesUfficio;
    return R;
}

struct TCasoUffici {
    const char *Nome;
    QStringList Righe;
    QStringList Attesi;   // "code|name", in table order
};

void PrintTo(const TCasoUffici &C, std::ostream *Os) { *Os << C.Nome; }

// Parameterised on whole files: each case is a list of lines and the table expected after loading
// them.
class UfficiTest : public ::testing::TestWithParam<TCasoUffici> { };

// Each case writes its lines to a fresh folder, loads them and compares the whole resulting table.
TEST_P(UfficiTest, RegoleDiCaricamento)
{
    TCartellaDati D;
    RiempiUffGiud(D.ScriviRighe(QStringLiteral("Uffici.txt"), GetParam().Righe));
    EXPECT_EQ(CodiciEDescrizioni(), GetParam().Attesi);
}

// Subgroup names shared by the cases; offices sort by group, then subgroup, then name.
const QString Trib = QStringLiteral("Tribunali");
const QString Gdp = QStringLiteral("Giudici di Pace");

// In the expected lists the listed codes, an empty code and a blank line leave no office. One
// leading "*", and a space after it, is dropped, while "***Doppio" keeps two. An empty or "**"
// preferred name becomes the alternative name, " - " and the subgroup. Within a group "Corti
// d'Appello" precedes "Giudici di Pace" and "Tribunali". Names compare ignoring case ("giudice"
// before "Giudice di Pace di Ivrea"), and names equal but for case keep file order.
INSTANTIATE_TEST_SUITE_P(
    Uffici, UfficiTest,
    ::testing::Values(
        TCasoUffici{"CodiciScartati",
                    {Uff("1", "Scartato A", Trib, "987654321V"), Uff("1", "Scartato B", Trib, "01514600UMO"),
                     Uff("1", "Scartato C", Trib, "00000000007"), Uff("1", "Scartato D", Trib, "06304900UMO"),
                     Uff("1", "Scartato E", Trib, "05809100UMO"), Uff("1", "Senza codice", Trib, ""),
                     QString(), Uff("1", "Tribunale di Roma", Trib, "0580910098"),
                     Uff("1", "Quasi scartato", Trib, "00000000008")},
                    {"00000000008|Quasi scartato", "0580910098|Tribunale di Roma"}},
        TCasoUffici{"NomePreferitoOAlternativo",
                    {Uff("1", "*Tribunale di Roma", Trib, "1"), Uff("1", "* Tribunale di Tivoli", Trib, "2"),
                     Uff("1", "**", Trib, "3", "Velletri"), Uff("1", "", Trib, "4", "Rieti"),
                     Uff("1", "***Doppio", Trib, "5")},
                    {"5|**Doppio", "4|Rieti - Tribunali", "1|Tribunale di Roma", "2|Tribunale di Tivoli",
                     "3|Velletri - Tribunali"}},
        TCasoUffici{
            "OrdineGruppoSottogruppoNome",
            // Group keys are compared left-padded with zeros: "2" comes before
            // "10", and "2" and "02" are the same group.
            {Uff("10", "Tribunale di Roma", Trib, "1"), Uff("2", "giudice di pace di Aosta", Gdp, "2"),
             Uff("02", "Giudice di Pace di Ivrea", Gdp, "3"), Uff("2", "Tribunale di Aosta", Trib, "4"),
             Uff("10", "Giudice di Pace di Roma", Gdp, "5"),
             Uff("2", "Corte d'Appello di Torino", QStringLiteral("Corti d'Appello"), "6")},
            {"6|Corte d'Appello di Torino", "2|giudice di pace di Aosta", "3|Giudice di Pace di Ivrea",
             "4|Tribunale di Aosta", "5|Giudice di Pace di Roma", "1|Tribunale di Roma"}},
        TCasoUffici{"ChiaviUgualiRestanoNellOrdineDelFile",
                    {Uff("3", "Tribunale di Pisa", Trib, "30"), Uff("3", "TRIBUNALE DI PISA", Trib, "10"),
                     Uff("3", "Tribunale di Lucca", Trib, "90"), Uff("3", "tribunale di pisa", Trib, "20")},
                    {"90|Tribunale di Lucca", "30|Tribunale di Pisa", "10|TRIBUNALE DI PISA",
                     "20|tribunale di pisa"}},
        TCasoUffici{"UnSoloUfficio", {Uff("9", "*Unico", Trib, "77")}, {"77|Unico"}}),
    [](const auto &Info) { return std::string(Info.param.Nome); });

TEST(Uffici, CampiDelRecordECampiOltreIlTracciato)
{
    TCartellaDati D;
    // Characters beyond column 270 are ignored; a short line gives empty fields.
    RiempiUffGiud(D.ScriviRighe(
        QStringLiteral("Uffici.txt"),
        {Uff("12", "Tribunale di Roma", Trib, "0580910098", "Roma", "LAZIO") + QStringLiteral("RESIDUO")}));
    ASSERT_EQ(GlobUffGiud.size(), 1);
    // The group code comes back as "12", without the padding of its 10-character field and without
    // the zeros used only for sorting.
    EXPECT_EQ(GlobUffGiud[0].CodGruppo, "12");
    EXPECT_EQ(GlobUffGiud[0].DesGruppo, "LAZIO");
    EXPECT_EQ(GlobUffGiud[0].DesSottogruppo, Trib);
    // The office code is kept as written, leading zero included.
    EXPECT_EQ(GlobUffGiud[0].CodUfficio, "0580910098");
    EXPECT_EQ(GlobUffGiud[0].DesUfficio, "Tribunale di Roma");
}

// ---------------------------------------------------------------- subjects

class OggettiTest : public ::testing::Test {
protected:
    // Thirteen subjects spread over several registers: "7O" ending in a letter next to "07"
    // written with a zero, a repeated "05" group with one entry that no register keeps, and two
    // entries carrying a GDP description.
    void SetUp() override
    {
        File = D.ScriviRighe(QStringLiteral("oggetti.txt"),
                             {Ogg("00 0.10.003", "Ingiunzione"), Ogg("01 1.10.001", "Interdizione"),
                              Ogg("02 2.10.001", "Ingiunzione lavoro"),
                              Ogg("03 3.10.001", "Cautelare agrario"), Ogg("04 4.00.000", "Registro stampa"),
                              Ogg("7O 7.10.001", "Conciliazione", "Istanza di conciliazione"),
                              Ogg("07 7.10.002", "Rito scritto con lo zero"), Ogg("05 5.10.001", "Mobiliare"),
                              Ogg("05 5.10.003", "Mobiliare non ammessa"), Ogg("06 6.10.001", "Immobiliare"),
                              Ogg("01 1.45.009", "Risarcimento", "Risarcimento (GdP)"),
                              Ogg("05 5.12.020", "Obblighi di fare"),
                              Ogg("05 5.11.010", "Rifissazione sfratto")});
    }
    // Loads File for one register and returns the keys of the resulting table in order; each call
    // reloads and replaces what was there.
    QStringList Chiavi(const QString &Sistema)
    {
        RiempiOggMin(Sistema, File);
        QStringList R;
        for (const TOggMinEle &O : GlobOggMin)
            R << O.CodOggMT;
        return R;
    }
    TCartellaDati D;
    QString File;
};

TEST_F(OggettiTest, OgniRegistroTieneISuoiOggettiInOrdineDiFile)
{
    // SICC and GDP share "7O 7.10.001" and "01 1.45.009"; "07 7.10.002" and "05 5.10.003" belong
    // to no register; an unknown, empty or lower-case register name gives an empty table.
    const struct {
        const char *Sistema;
        QStringList Attese;
    } Casi[] = {
        {"SICC", {"00 0.10.003", "01 1.10.001", "03 3.10.001", "7O 7.10.001", "01 1.45.009"}},
        {"SIL", {"02 2.10.001"}},
        {"SIVG", {"04 4.00.000"}},
        {"SIEC", {"05 5.10.001", "06 6.10.001", "05 5.12.020", "05 5.11.010"}},
        {"GDP", {"7O 7.10.001", "01 1.45.009"}},
        {"APC", {}},
        {"", {}},
        {"sicc", {}},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(Chiavi(QString::fromLatin1(C.Sistema)), C.Attese) << C.Sistema;
}

TEST_F(OggettiTest, TrovaOggMinCercaSoloNellaTabellaCaricata)
{
    RiempiOggMin(QStringLiteral("SICC"), File);
    EXPECT_EQ(TrovaOggMin(QStringLiteral("01 1.10.001")), 1);
    // Indexes are positions in the loaded SICC table, not in the file: "01 1.45.009" is the
    // eleventh line but the fifth entry kept, so 4.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("01 1.45.009")), 4);
    // Present in the file, but for another register.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("02 2.10.001")), -1);
    // Exact match only.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("01 1.10.001 ")), -1);
    EXPECT_EQ(TrovaOggMin(QStringLiteral("1 1.10.001")), -1);
    EXPECT_EQ(TrovaOggMin(QString()), -1);

    RiempiOggMin(QStringLiteral("APC"), File);
    // After loading a register with no subjects, a key found before gives -1.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("01 1.10.001")), -1);
}

TEST_F(OggettiTest, TrovaOggMinSegueLaTabellaDopoUnNuovoCaricamento)
{
    // Two registers with as many subjects: the second load refills the same table
    // with other keys, and the look-up must follow.
    RiempiOggMin(QStringLiteral("SIL"), File);
    // SIL keeps one subject, at index 0.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("02 2.10.001")), 0);
    RiempiOggMin(QStringLiteral("SIVG"), File);
    // Once SIVG is loaded the SIL key is gone and the SIVG key takes index 0, so the look-up reads
    // the current table and keeps nothing from the earlier load.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("02 2.10.001")), -1);
    EXPECT_EQ(TrovaOggMin(QStringLiteral("04 4.00.000")), 0);

    // A table filled by hand is searched as it stands.
    GlobOggMin.append({{}, {}, QStringLiteral("01 1.10.001"), {}, {}, {}});
    // The entry built with only its key sits at index 1, behind the one SIVG entry.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("01 1.10.001")), 1);
    GlobOggMin.clear();
    // A table emptied by hand answers -1 even for a key that was in it.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("04 4.00.000")), -1);
}

TEST(Oggetti, ChiaveRipetutaDaIlPrimoIndiceECampiDelRecord)
{
    TCartellaDati D;
    RiempiOggMin(QStringLiteral("SICC"),
                 D.ScriviRighe(QStringLiteral("oggetti.txt"),
                               {Ogg("01 1.10.002", "Altro"), Ogg("01 1.10.001", "Primo"),
                                Ogg("01 1.10.001", "Secondo")}));
    // With the key repeated at positions 1 and 2 the look-up returns the first, and all three
    // lines are kept.
    EXPECT_EQ(TrovaOggMin(QStringLiteral("01 1.10.001")), 1);
    ASSERT_EQ(GlobOggMin.size(), 3);
    // Each field comes from its fixed position: role and matter texts, the description, and the
    // two empty trailing descriptions.
    EXPECT_EQ(GlobOggMin[1].DesRuolo, "Rito");
    EXPECT_EQ(GlobOggMin[1].DesMateria, "Materia");
    EXPECT_EQ(GlobOggMin[1].DesOggetto, "Primo");
    EXPECT_EQ(GlobOggMin[1].DesOggettoAlt, "");
    EXPECT_EQ(GlobOggMin[1].DesOggettoGDP, "");
}

// ---------------------------------------------------------------- court fee

QString Cnu(const QString &Des, const QString &Tipo, const QString &Fisso, const QString &Agg)
{
    // One court-fee line: description 200, note 150, rule 15, calculation type 1, then fixed and
    // extra amount of 13 each, 392 characters.
    return Rec({{Des, 200},
                {QStringLiteral("Nota"), 150},
                {QStringLiteral("Art.13"), 15},
                {Tipo, 1},
                {Fisso, 13},
                {Agg, 13}});
}

QString Cns(const QString &Des, const QString &Int, const QString &Limite, const QString &Importo)
{
    // One bracket line: description 50, the one-character Intestazione field, limit 15 and amount
    // 13, 79 characters.
    return Rec({{Des, 50}, {Int, 1}, {Limite, 15}, {Importo, 13}});
}

TEST(ContributoUnificato, ImportiConIlPuntoDecimale)
{
    // Amounts use a decimal point. The raw values put 98.5 at 985000 and 0.25 at 2500, four
    // decimal places. Leading spaces are accepted, and text that does not parse, like an empty
    // field, gives zero.
    const struct {
        const char *Testo;
        Currency Atteso;
    } Casi[] = {
        {"1686.00", Currency::FromInt(1686)},
        {"43", Currency::FromInt(43)},
        {"  98.5", Currency::FromRaw(985000)},
        {"0.25", Currency::FromRaw(2500)},
        {"1.686,00", Currency()},   // the Italian form is not the file's
        {"abc", Currency()},
        {"", Currency()},
    };
    TCartellaDati D;
    QStringList RigheCnu, RigheCns;
    // Each text fills both amount fields of a court-fee line and both of a bracket line, so one
    // table of cases checks all four fields.
    for (const auto &C : Casi) {
        const QString T = QString::fromLatin1(C.Testo);
        RigheCnu << Cnu(QStringLiteral("Tipo"), QStringLiteral("F"), T, T);
        RigheCns << Cns(QStringLiteral("Scaglione"), QString(), T, T);
    }
    RiempiContribUnif(D.ScriviRighe(QStringLiteral("ContribUnif.txt"), RigheCnu));
    RiempiContribUnifScaglioni(D.ScriviRighe(QStringLiteral("ContribUnif_Scaglioni.txt"), RigheCns));
    ASSERT_EQ(GlobContribUnif.size(), std::size(Casi));
    ASSERT_EQ(GlobContribUnifScaglioni.size(), std::size(Casi));
    for (size_t I = 0; I < std::size(Casi); ++I) {
        SCOPED_TRACE(Casi[I].Testo);
        EXPECT_EQ(GlobContribUnif[I].ImportoFisso, Casi[I].Atteso);
        EXPECT_EQ(GlobContribUnif[I].ImportoAggiuntivo, Casi[I].Atteso);
        EXPECT_EQ(GlobContribUnifScaglioni[I].Limite, Casi[I].Atteso);
        EXPECT_EQ(GlobContribUnifScaglioni[I].Importo, Casi[I].Atteso);
    }
}

TEST(ContributoUnificato, OgniRigaAncheVuotaOCortaDaUnRecord)
{
    TCartellaDati D;
    RiempiContribUnif(D.ScriviRighe(
        QStringLiteral("ContribUnif.txt"),
        {Cnu(QStringLiteral("Appello"), QStringLiteral("3"), QString(), QStringLiteral("10.00")), QString(),
         QStringLiteral("Solo descrizione"),
         Cnu(QStringLiteral("Precetto"), QStringLiteral("N"), QString(), QString()), QString()}));
    // Four lines, the second empty; the break after the last opens no fifth one.
    ASSERT_EQ(GlobContribUnif.size(), 4);
    EXPECT_EQ(GlobContribUnif[0].Descrizione, "Appello");
    EXPECT_EQ(GlobContribUnif[0].Note, "Nota");
    EXPECT_EQ(GlobContribUnif[0].Normativa, "Art.13");
    EXPECT_EQ(GlobContribUnif[0].TipoCalcolo, "3");
    EXPECT_EQ(GlobContribUnif[0].ImportoAggiuntivo, Currency::FromInt(10));
    // The empty line still gives a record, with every field empty.
    EXPECT_EQ(GlobContribUnif[1].Descrizione, "");
    EXPECT_EQ(GlobContribUnif[2].Descrizione, "Solo descrizione");
    // A line ending after the description leaves TipoCalcolo empty and both amounts zero.
    EXPECT_EQ(GlobContribUnif[2].TipoCalcolo, "");
    EXPECT_TRUE(GlobContribUnif[2].ImportoFisso.IsZero());
    EXPECT_EQ(GlobContribUnif[3].TipoCalcolo, "N");

    RiempiContribUnifScaglioni(
        D.ScriviRighe(QStringLiteral("ContribUnif_Scaglioni.txt"),
                      {Cns(QString(), QString(), QStringLiteral("1100.00"), QStringLiteral("43.00")),
                       Cns(QStringLiteral("Cause di valore indeterminabile:"), QStringLiteral("S"), QString(),
                           QString())}));
    ASSERT_EQ(GlobContribUnifScaglioni.size(), 2);
    // A bracket line may have an empty description with limit and amount, and a heading line the
    // description with empty amounts.
    EXPECT_EQ(GlobContribUnifScaglioni[0].DesScaglione, "");
    EXPECT_EQ(GlobContribUnifScaglioni[0].Limite, Currency::FromInt(1100));
    EXPECT_EQ(GlobContribUnifScaglioni[1].Intestazione, "S");
    EXPECT_EQ(GlobContribUnifScaglioni[1].DesScaglione, "Cause di valore indeterminabile:");
}

// ---------------------------------------------------------------- municipalities, nations

TEST(Comuni, CampiSeparatiDaPuntoEVirgola)
{
    // Quotes around a field are removed only when they close it, and spaces at the ends are
    // dropped. Fields after the fourth are ignored and missing ones are empty. An unclosed quote
    // stays in the text.
    const struct {
        const char *Riga;
        QStringList Attesi;   // DesComune, Provincia, CodCatastale, Campo4
    } Casi[] = {
        {"ROMA;RM;H501;1", {"ROMA", "RM", "H501", "1"}},
        {"\"REGGIO NELL'EMILIA\";\"RE\";\"H223\";\"1\"", {"REGGIO NELL'EMILIA", "RE", "H223", "1"}},
        {"  ABANO TERME;PD;A001  ", {"ABANO TERME", "PD", "A001", ""}},
        {"ALFA;BE;C123;1;QUINTO;SESTO", {"ALFA", "BE", "C123", "1"}},
        {"SOLO", {"SOLO", "", "", ""}},
        {"", {"", "", "", ""}},
        {"\"\";X", {"", "X", "", ""}},
        {"\"APERTO;PD", {"\"APERTO", "PD", "", ""}},
        {"\"", {"\"", "", "", ""}},
    };
    TCartellaDati D;
    QStringList Righe;
    for (const auto &C : Casi)
        Righe << QString::fromLatin1(C.Riga);
    RiempiComuni(D.ScriviRighe(QStringLiteral("Comuni.txt"), Righe));
    // The empty line gives a record too, so records stay paired with cases by index.
    ASSERT_EQ(GlobComuni.size(), std::size(Casi));
    for (size_t I = 0; I < std::size(Casi); ++I) {
        const TComuneEle &C = GlobComuni[I];
        EXPECT_EQ(QStringList({C.DesComune, C.Provincia, C.CodCatastale, C.Campo4}), Casi[I].Attesi)
            << Casi[I].Riga;
    }
}

TEST(Comuni, FineRigaCrLfOCrLf)
{
    TCartellaDati D;
    // A lone CR, a lone LF and CR LF each end a line; the blank line between two CR LF gives an
    // empty municipality, and the final CR LF opens no further one.
    RiempiComuni(D.Scrivi(QStringLiteral("Comuni.txt"),
                          "UNO;AA;A001;1\rDUE;BB;B002;1\nTRE;CC;C003;1\r\n\r\nCINQUE;EE;E005;1\r\n"));
    QStringList Nomi;
    for (const TComuneEle &C : GlobComuni)
        Nomi << C.DesComune;
    EXPECT_EQ(Nomi, QStringList({"UNO", "DUE", "TRE", "", "CINQUE"}));
}

TEST(Comuni, TrovaComunePerNomeSenzaBadareAlleMaiuscole)
{
    TCartellaDati D;
    // Two entries are named TORINO, so the look-up must show which one it returns.
    RiempiComuni(D.ScriviRighe(
        QStringLiteral("Comuni.txt"),
        {"TORINO;TO;L219;1", "TORINO;CH;L218;0", "Forlì';FC;D704;1", "SAN GIULIANO TERME;PI;A562;1"}));
    const struct {
        QString Nome;
        int Atteso;
    } Casi[] = {
        {"torino", 0}, {"TORINO", 0},   {"Forlì'", 2}, {"FORLÌ'", 2}, {"san giuliano terme", 3},
        {"TORIN", -1}, {"TORINO ", -1}, {"", -1},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(TrovaComune(C.Nome), C.Atteso) << C.Nome.toStdString();
}

TEST(Nazioni, LarghezzaFissaETestoWindows1252)
{
    TCartellaDati D;
    // 0xD4 is Ô and 0x80 the euro sign in Windows-1252 (the latter is a control
    // character in Latin-1).
    QStringList Righe = {Rec({{QStringLiteral("FRANCIA"), 25}, {QStringLiteral("Z110"), 4}}),
                         Rec({{QStringLiteral("C#TE D'IVOIRE"), 25}, {QStringLiteral("Z313"), 4}}),
                         Rec({{QStringLiteral("EURO%"), 25}, {QStringLiteral("Z999"), 4}}),
                         QStringLiteral("ALTRA NAZIONE CON NOME LUNGO Z998"), QStringLiteral("CORTA")};
    // Lines joined by CR LF and made single bytes, then the placeholders # and % become the
    // Windows-1252 bytes the load must decode.
    QByteArray Dati = Righe.join(QStringLiteral("\r\n")).toLatin1();
    Dati.replace('#', '\xD4').replace('%', '\x80');
    RiempiNazioni(D.Scrivi(QStringLiteral("Nazioni.txt"), Dati));
    ASSERT_EQ(GlobNazioni.size(), 5);
    EXPECT_EQ(GlobNazioni[0].DesNazione, "FRANCIA");
    EXPECT_EQ(GlobNazioni[0].CodNazione, "Z110");
    EXPECT_EQ(GlobNazioni[1].DesNazione, QStringLiteral("CÔTE D'IVOIRE"));
    EXPECT_EQ(GlobNazioni[1].CodNazione, "Z313");
    EXPECT_EQ(GlobNazioni[2].DesNazione, QStringLiteral("EURO€"));
    // Positions decide the fields: the 33-character line is cut at 25 for the name, and the next
    // four characters, trimmed, give the code "NGO".
    EXPECT_EQ(GlobNazioni[3].DesNazione, "ALTRA NAZIONE CON NOME LU");
    EXPECT_EQ(GlobNazioni[3].CodNazione, "NGO");
    // A line shorter than the name field gives the whole line as name and an empty code.
    EXPECT_EQ(GlobNazioni[4].DesNazione, "CORTA");
    EXPECT_EQ(GlobNazioni[4].CodNazione, "");
    // Look-up by name ignores case, also for the decoded Ô.
    EXPECT_EQ(TrovaNazione(QStringLiteral("côte d'ivoire")), 1);
    EXPECT_EQ(TrovaNazione(QStringLiteral("Francia")), 0);
    EXPECT_EQ(TrovaNazione(QStringLiteral("ITALIA")), -1);
}

// ---------------------------------------------------------------- missing files, busy pointer

TEST(Caricamento, FileMancanteDaTabellaVuotaSenzaMessaggi)
{
    TCartellaDati D;
    const QString Mancante = D.Percorso(QStringLiteral("non-esiste.txt"));
    // Tables full from an earlier load must end up empty.
    const QString Pieno = D.ScriviRighe(QStringLiteral("pieno.txt"), {QStringLiteral("X;Y;Z;1")});
    const struct {
        const char *Nome;
        std::function<void(const QString &)> Carica;
        std::function<qsizetype()> Righe;
    } Casi[] = {
        {"Uffici", RiempiUffGiud, [] { return GlobUffGiud.size(); }},
        {"Oggetti", [](const QString &F) { RiempiOggMin(QStringLiteral("GDP"), F); },
         [] { return GlobOggMin.size(); }},
        {"ContribUnif", RiempiContribUnif, [] { return GlobContribUnif.size(); }},
        {"Scaglioni", RiempiContribUnifScaglioni, [] { return GlobContribUnifScaglioni.size(); }},
        {"Comuni", RiempiComuni, [] { return GlobComuni.size(); }},
        {"Nazioni", RiempiNazioni, [] { return GlobNazioni.size(); }},
    };
    // Each table is loaded first from the one-line file and then from the missing path; the count
    // must drop to zero with no message shown.
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TInterazioneTest Utente;
        C.Carica(Pieno);
        Utente.Messaggi.clear();   // the full file's short line is reported; the missing file is not
        C.Carica(Mancante);
        EXPECT_EQ(C.Righe(), 0);
        EXPECT_TRUE(Utente.Messaggi.isEmpty());
        // Each load switches the busy pointer on and back off, the failed one included, so two
        // loads record four changes.
        EXPECT_EQ(Utente.Clessidre, QList<bool>({true, false, true, false}));
    }
}

}   // namespace
