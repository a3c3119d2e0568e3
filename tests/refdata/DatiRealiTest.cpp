// The reference files delivered beside the program, loaded by the program's own
// loaders: what a lawyer picks on every note must be there and well formed.
#include "Src/refdata/AppLib.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Joins the data folder under NIR_SOURCE_DIR with the file name, so every test here reads the same
// files the program's loaders are given.
QString Dati(const char *Nome) { return QStringLiteral(NIR_SOURCE_DIR "/data/") + QLatin1String(Nome); }

// The pattern must cover the whole text: it is wrapped in a non-capturing group so an alternation
// such as "0[0-6]|7O" is anchored on both sides, and \z, unlike $, also refuses a trailing
// newline. For example, "[A-Z]{2}" fails on "RMX".
bool Corrisponde(const char *Modello, const QString &Testo)
{
    return QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(QLatin1String(Modello)))
        .match(Testo)
        .hasMatch();
}

TEST(DatiReali, Comuni)
{
    // RiempiComuni fills the global GlobComuni; the floor of 7800 rows catches a file that was cut
    // short or read as nearly empty.
    RiempiComuni(Dati("Comuni.txt"));
    ASSERT_GT(GlobComuni.size(), 7800);
    // Uniqueness is checked only among current municipalities: a former one keeps its code, so
    // "Bagni San Giuliano" and "San Giuliano Terme" both carry A562.
    QSet<QString> CodiciAttuali;
    int Attuali = 0;
    for (const TComuneEle &C : GlobComuni) {
        SCOPED_TRACE(C.DesComune.toStdString());
        EXPECT_FALSE(C.DesComune.isEmpty());
        EXPECT_TRUE(Corrisponde("[A-Z][0-9]{3}", C.CodCatastale)) << C.CodCatastale.toStdString();
        EXPECT_TRUE(Corrisponde("[A-Z]{2}", C.Provincia)) << C.Provincia.toStdString();
        // Campo4 is a flag; a row with "1" is counted as current, and any other value fails.
        EXPECT_TRUE(C.Campo4 == QLatin1String("1") || C.Campo4 == QLatin1String("0"));
        if (C.Campo4 == QLatin1String("1")) {
            ++Attuali;
            EXPECT_FALSE(CodiciAttuali.contains(C.CodCatastale)) << C.CodCatastale.toStdString();
            CodiciAttuali.insert(C.CodCatastale);
        }
    }
    // Italy has had about 7 900 municipalities in recent years.
    EXPECT_GT(Attuali, 7800);
    // Together with the line above, this keeps the count of current municipalities between 7800
    // and 8100.
    EXPECT_LT(Attuali, 8100);

    // Well-known places, found by name as the codice fiscale calculator does: of two
    // places with one name the current one comes first; a former municipality
    // keeps its own code.
    const struct {
        const char *Nome;
        const char *Provincia;
        const char *Codice;
    } Noti[] = {
        {"Roma", "RM", "H501"},
        {"MILANO", "MI", "F205"},
        {"Napoli", "NA", "F839"},
        {"Torino", "TO", "L219"},
        {"FORLI'", "FC", "D704"},
        {"Bolzano", "BZ", "A952"},
        {"San Giuliano Terme", "PI", "A562"},
        {"Bagni San Giuliano", "PI", "A562"},
        {"Abano Bagni", "PD", "A001"},
        {"Abano Terme", "PD", "A001"},
        {"Licata", "AG", "E573"},
        {"Calendasco", "PC", "B405"},
    };
    // Names come in mixed case ("Roma", "MILANO"), so the lookup must ignore case. ASSERT stops at
    // the first missing name because a negative index must not reach GlobComuni.
    for (const auto &N : Noti) {
        const int I = TrovaComune(QString::fromLatin1(N.Nome));
        ASSERT_GE(I, 0) << N.Nome;
        EXPECT_EQ(GlobComuni[I].Provincia, N.Provincia) << N.Nome;
        EXPECT_EQ(GlobComuni[I].CodCatastale, N.Codice) << N.Nome;
    }
}

TEST(DatiReali, Nazioni)
{
    // RiempiNazioni fills GlobNazioni; every foreign state's code must be Z followed by three
    // digits, the shape a codice fiscale puts in place of a municipality's code.
    RiempiNazioni(Dati("Nazioni.txt"));
    ASSERT_GT(GlobNazioni.size(), 250);
    for (const TNazioneEle &N : GlobNazioni) {
        EXPECT_FALSE(N.DesNazione.isEmpty());
        EXPECT_TRUE(Corrisponde("Z[0-9]{3}", N.CodNazione)) << N.DesNazione.toStdString();
    }
    const struct {
        const char *Nome;
        const char *Codice;
    } Noti[] = {{"Albania", "Z100"},
                {"FRANCIA", "Z110"},
                {"Germania", "Z112"},
                {"SVIZZERA", "Z133"},
                {"Stati Uniti d'America", "Z404"},
                {"Turkmenistan", "Z258"},
                {"Azerbaigian", "Z253"}};
    for (const auto &N : Noti) {
        const int I = TrovaNazione(QString::fromLatin1(N.Nome));
        ASSERT_GE(I, 0) << N.Nome;
        EXPECT_EQ(GlobNazioni[I].CodNazione, N.Codice) << N.Nome;
    }
}

TEST(DatiReali, Uffici)
{
    // RiempiUffGiud fills GlobUffGiud from the delivered offices file.
    RiempiUffGiud(Dati("Uffici.txt"));
    // Every office of the generated file is loaded: 316 from the first gathering,
    // 27 whose codes were found later.
    ASSERT_EQ(GlobUffGiud.size(), 343);
    // Codici catches a duplicate office code; Gruppi collects the distinct group codes, which must
    // come to 20.
    QSet<QString> Codici, Gruppi;
    QString ChiavePrecedente;
    for (const TUffGiudEle &U : GlobUffGiud) {
        SCOPED_TRACE(U.DesUfficio.toStdString());
        EXPECT_TRUE(Corrisponde("[0-9]{10,11}", U.CodUfficio)) << U.CodUfficio.toStdString();
        EXPECT_FALSE(Codici.contains(U.CodUfficio));
        Codici.insert(U.CodUfficio);
        Gruppi.insert(U.CodGruppo);
        EXPECT_FALSE(U.DesGruppo.isEmpty());
        EXPECT_FALSE(U.DesUfficio.isEmpty());
        // A justice of the peace must be recognised as one (the register follows it).
        const QString Maiuscolo = U.DesUfficio.toUpper();
        // Both directions are checked: the subgroup is "Giudici di Pace" if and only if the
        // upper-cased name holds both GIUDICE and PACE, so a misfiled office fails either way.
        EXPECT_EQ(U.DesSottogruppo == QLatin1String("Giudici di Pace"),
                  Maiuscolo.contains(QLatin1String("GIUDICE")) && Maiuscolo.contains(QLatin1String("PACE")));
        // The office tree needs the rows grouped: never back to an earlier group.
        const QString Chiave = U.CodGruppo.rightJustified(2, QLatin1Char('0')) + U.DesSottogruppo.toUpper();
        // ChiavePrecedente starts empty, which sorts before any key. Non-decreasing keys mean each
        // group and subgroup sits in one contiguous run.
        EXPECT_LE(ChiavePrecedente, Chiave);
        ChiavePrecedente = Chiave;
    }
    EXPECT_EQ(Gruppi.size(), 20);   // the regions
    const struct {
        const char *Codice;
        const char *Nome;
    } Noti[] = {{"0580910098", "Tribunale Ordinario di Roma"},
                {"0151460094", "Tribunale Ordinario di Milano"},
                {"0580910065", "Corte d'Appello di Roma"},
                {"0580910156", "Giudice di Pace di Roma"},
                {"06100500902", "Tribunale Ordinario di Napoli Nord"},
                {"0651160068", "Corte d'Appello di Salerno"},
                {"0850070152", "Giudice di Pace di Gela"},
                {"06304911552", "Giudice di Pace di Barra"},
                {"07007801546", "Giudice di Pace di Termoli"}};
    for (const auto &N : Noti) {
        // This is a linear search by code, so it also finds offices whose code lacks the usual
        // shape, such as Napoli Nord's eleven digits.
        auto It = std::find_if(GlobUffGiud.cbegin(), GlobUffGiud.cend(),
                               [&](const TUffGiudEle &U) { return U.CodUfficio == QLatin1String(N.Codice); });
        ASSERT_NE(It, GlobUffGiud.cend()) << N.Codice;
        EXPECT_EQ(It->DesUfficio, N.Nome);
    }
}

// The subject of a note is looked up by its six-digit code in the register's list.
int IndiceCodice(const QString &Codice)
{
    // A six-digit code "510001" becomes "5.10.001". It is compared with the key past its
    // three-character rite prefix ("05 5.10.001" gives "5.10.001"). The first match wins, and the
    // function returns -1 when none matches.
    const QString Coda = Codice.left(1) + QLatin1Char('.') + Codice.mid(1, 2) + QLatin1Char('.')
        + Codice.mid(3, 3);
    for (qsizetype I = 0; I < GlobOggMin.size(); ++I)
        if (GlobOggMin[I].CodOggMT.mid(3) == Coda) return int(I);
    return -1;
}

TEST(DatiReali, OggettiDelleRegoleNeiLoroRegistri)
{
    const struct {
        const char *Sistema;
        QStringList Codici;
    } Casi[] = {
        {"SICC",
         {"010001", "010002", "012001", "012011", "110001", "111001", "111011", "111021", "145009", "180001",
          "180002", "180099", "310001", "710001"}},
        {"SIL", {"210001", "210002", "210003", "210010"}},
        {"SIVG",
         {"400000", "400220", "411620", "413001", "413010", "413017", "413018", "413061", "420300", "420302",
          "420304", "420305", "420332", "420340", "420999", "472001"}},
        {"SIEC", {"510001", "510002", "511010", "511011", "511012", "511999", "512020", "610001"}},
        {"GDP", {"010001", "145009", "180001", "180002", "180099", "472001", "710001"}},
    };
    // Each RiempiOggMin call replaces GlobOggMin with the rows of one register; the SIEC count of
    // 8 and the empty APC list below depend on this.
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Sistema);
        RiempiOggMin(QString::fromLatin1(C.Sistema), Dati("oggetti.txt"));
        for (const QString &Codice : C.Codici) {
            const int I = IndiceCodice(Codice);
            ASSERT_GE(I, 0) << Codice.toStdString();
            // The key looked up must lead back to the same row, so TrovaOggMin agrees with the
            // linear scan above.
            EXPECT_EQ(TrovaOggMin(GlobOggMin[I].CodOggMT), I);
            EXPECT_FALSE(GlobOggMin[I].DesOggetto.isEmpty());
            // Only GDP rows must also carry their own GDP description.
            if (QLatin1String(C.Sistema) == QLatin1String("GDP")) {
                EXPECT_FALSE(GlobOggMin[I].DesOggettoGDP.isEmpty());
            }
        }
    }
    // Every key the enforcement register accepts is delivered.
    RiempiOggMin(QStringLiteral("SIEC"), Dati("oggetti.txt"));
    // The enforcement register loads exactly these eight keys and nothing more.
    EXPECT_EQ(GlobOggMin.size(), 8);
    for (const char *K : {"05 5.10.001", "05 5.10.002", "05 5.11.010", "05 5.11.011", "05 5.11.012",
                          "05 5.11.999", "05 5.12.020", "06 6.10.001"})
        EXPECT_GE(TrovaOggMin(QLatin1String(K)), 0) << K;

    // A system name with no rows in the file leaves the list empty rather than keeping the
    // previous load.
    RiempiOggMin(QStringLiteral("APC"), Dati("oggetti.txt"));
    EXPECT_TRUE(GlobOggMin.isEmpty());
}

TEST(DatiReali, OggettiBenFormati)
{
    // SIEC is not in this loop because its eight rows would fail the floor of 30.
    for (const char *S : {"SICC", "SIL", "SIVG", "GDP"}) {
        SCOPED_TRACE(S);
        RiempiOggMin(QString::fromLatin1(S), Dati("oggetti.txt"));
        EXPECT_GT(GlobOggMin.size(), 30);
        QSet<QString> Chiavi;
        for (const TOggMinEle &O : GlobOggMin) {
            // The key is a rite, a blank and a dotted subject code. For a rite "7O", character 0
            // must equal the subject's first digit; otherwise character 1 must. For example, "05
            // 5.10.001" compares '5' with '5'.
            EXPECT_TRUE(Corrisponde("(0[0-6]|7O) [0-9]\\.[0-9]{2}\\.[0-9]{3}", O.CodOggMT))
                << O.CodOggMT.toStdString();
            // The rite of the key is the first digit of the subject code.
            EXPECT_EQ(O.CodOggMT[O.CodOggMT.startsWith(QLatin1String("7O")) ? 0 : 1], O.CodOggMT[3]);
            // Keys must be unique within one register's load, or TrovaOggMin could land on another
            // row.
            EXPECT_FALSE(Chiavi.contains(O.CodOggMT)) << O.CodOggMT.toStdString();
            Chiavi.insert(O.CodOggMT);
            EXPECT_FALSE(O.DesRuolo.isEmpty());
            EXPECT_FALSE(O.DesMateria.isEmpty());
            EXPECT_FALSE(O.DesOggetto.isEmpty());
        }
    }
}

TEST(DatiReali, ContributoUnificato)
{
    RiempiContribUnif(Dati("ContribUnif.txt"));
    ASSERT_FALSE(GlobContribUnif.isEmpty());
    for (const TContribUnifEle &C : GlobContribUnif) {
        SCOPED_TRACE(C.Descrizione.toStdString());
        // The calculation type is one character out of 1-4, E, F or N. A fixed amount above the
        // default Currency() must appear exactly when the type is F.
        EXPECT_TRUE(Corrisponde("[1-4EFN]", C.TipoCalcolo)) << C.TipoCalcolo.toStdString();
        EXPECT_EQ(C.TipoCalcolo == QLatin1String("F"), C.ImportoFisso > Currency());
    }

    // Art. 13 c.1 DPR 115/2002: the seven bands of value and their fees, then the
    // heading of the rows of indeterminable value.
    RiempiContribUnifScaglioni(Dati("ContribUnif_Scaglioni.txt"));
    // At least nine rows are needed: seven bands, the heading at index 7, and at least one row of
    // indeterminable value after it.
    ASSERT_GE(GlobContribUnifScaglioni.size(), 9);
    // Limits and fees are whole euros turned into Currency by FromInt. The seventh band has no
    // upper limit here, so it is only required to lie above 520000.
    const int64_t Limiti[] = {1100, 5200, 26000, 52000, 260000, 520000};
    const int64_t Importi[] = {43, 98, 237, 518, 759, 1214, 1686};
    for (int I = 0; I < 7; ++I) {
        SCOPED_TRACE(I);
        const TContribUnifScaglioniEle &S = GlobContribUnifScaglioni[I];
        if (I < 6)
            EXPECT_EQ(S.Limite, Currency::FromInt(Limiti[I]));
        else
            EXPECT_GT(S.Limite, Currency::FromInt(520000));
        EXPECT_EQ(S.Importo, Currency::FromInt(Importi[I]));
        // Band rows have an empty heading; "S" marks the row that starts the indeterminable-value
        // section.
        EXPECT_EQ(S.Intestazione, "");
    }
    EXPECT_EQ(GlobContribUnifScaglioni[7].Intestazione, "S");
    // Every row after the heading must carry a positive fee.
    for (qsizetype I = 8; I < GlobContribUnifScaglioni.size(); ++I)
        EXPECT_GT(GlobContribUnifScaglioni[I].Importo, Currency()) << I;
}

TEST(DatiReali, PagineImmaginiEDocumenti)
{
    // The explanation pages of the court fee: links that set an amount carry it
    // after the marker, as whole euros.
    for (const char *Nome : {"ContribUnif_Altro.htm", "ContribUnif_Esenzioni.htm", "ContribUnif_Ricorsi.htm",
                             "ContribUnif_Penale.htm"}) {
        SCOPED_TRACE(Nome);
        QFile F(Dati(Nome));
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        const QString Testo = QString::fromLatin1(F.readAll());
        EXPECT_TRUE(Testo.contains(QLatin1String("<html"), Qt::CaseInsensitive));
        // The pattern is static, so it is compiled once and reused for all four pages.
        static const QRegularExpression Link(QStringLiteral("href=\"([^\"]*)\""));
        for (auto M = Link.globalMatch(Testo); M.hasNext();) {
            // The link is upper-cased so the marker is found in any case; whatever follows "NERVA"
            // must be digits only, for example "...NERVA98" leaves "98".
            const QString Dest = M.next().captured(1).toUpper();
            const qsizetype P = Dest.indexOf(QLatin1String("NERVA"));
            if (P >= 0) {
                EXPECT_TRUE(Corrisponde("[0-9]+", Dest.mid(P + 5))) << Dest.toStdString();
            }
        }
    }
    // This is an extra guard that the first page is not an empty file.
    EXPECT_TRUE(QFile(Dati("ContribUnif_Altro.htm")).size() > 0);

    // QImage stays null when a file is missing or cannot be decoded, so this checks both presence
    // and format.
    for (const char *Nome : {"ckd.gif", "unckd.gif", "banner_1.png", "banner_2.png", "logo.png"}) {
        QImage Img(Dati(Nome));
        EXPECT_FALSE(Img.isNull()) << Nome;
    }
    // Exact pixel sizes are checked, so a replaced image with other dimensions fails here.
    EXPECT_EQ(QImage(Dati("banner_1.png")).size(), QSize(633, 147));
    EXPECT_EQ(QImage(Dati("banner_2.png")).size(), QSize(257, 234));
    EXPECT_EQ(QImage(Dati("logo.png")).size(), QSize(141, 21));

    QFile Pdf(Dati("licenza.pdf"));
    ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
    const QByteArray B = Pdf.readAll();
    // Only the PDF header and trailer are checked; trimmed allows trailing blanks or newlines
    // after %%EOF.
    EXPECT_TRUE(B.startsWith("%PDF-"));
    EXPECT_TRUE(B.trimmed().endsWith("%%EOF"));
}

}   // namespace
