#include "FinestraProva.h"

#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLib.h"

#include <QClipboard>

#include <QMenu>

namespace {

// Keys: '<' Home, '>' End, '}' Right, ']' Shift+Right, '#' Backspace, '~' Delete,
// '_' the keypad's decimal key; anything else is typed.
void Premi(QWidget *W, const QString &Tasti)
{
    for (QChar C : Tasti) {
        if (C == u'<')
            QTest::keyClick(W, Qt::Key_Home);
        else if (C == u'>')
            QTest::keyClick(W, Qt::Key_End);
        else if (C == u'#')
            QTest::keyClick(W, Qt::Key_Backspace);
        else if (C == u'~')
            QTest::keyClick(W, Qt::Key_Delete);
        else if (C == u'}')
            QTest::keyClick(W, Qt::Key_Right);
        else if (C == u']')
            QTest::keyClick(W, Qt::Key_Right, Qt::ShiftModifier);
        else if (C == u'_')
            QTest::keyClick(W, Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClicks(W, QString(C));
    }
}

struct TCasoNumero {
    const char *Nome;
    bool Money;
    int MaxDecimals;        // for a box that is not an amount
    const char *Iniziale;   // value written by code before entering ("" for none)
    const char *Tasti;
    const char *Testo;        // shown after the keys
    const char *Uscita;       // shown after leaving
    double Valore;            // NVal after leaving
    bool Rifiutato = false;   // leaving refused: the box keeps the focus
};

class Formattazione : public ::testing::TestWithParam<TCasoNumero> {
protected:
    void TearDown() override { StopInvio = false; }
};

TEST_P(Formattazione, SequenzeDiTasti)
{
    const auto &C = GetParam();
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEditNum);
    auto *Altro = F.Aggiungi(new TKoEditNum);
    if (!C.Money) {
        E->SetMoney(false);
        E->SetMaxDecimals(C.MaxDecimals);
    }
    if (*C.Iniziale) {
        Currency V;
        ASSERT_TRUE(TKoEditNum::LeggiNumero(QString::fromLatin1(C.Iniziale), V));
        E->SetNVal(V);
    }
    ASSERT_TRUE(F.Attiva());
    Entra(E);   // entering selects the whole text
    Premi(E, QString::fromLatin1(C.Tasti));
    EXPECT_EQ(E->text(), QString::fromLatin1(C.Testo));
    Entra(Altro);
    EXPECT_EQ(E->text(), QString::fromLatin1(C.Uscita));
    EXPECT_EQ(E->NVal(), Currency::FromDouble(C.Valore));
    EXPECT_EQ(StopInvio, C.Rifiutato);
    EXPECT_EQ(QApplication::focusWidget(), C.Rifiutato ? static_cast<QWidget *>(E) : Altro);
}

INSTANTIATE_TEST_SUITE_P(
    Euro, Formattazione,
    ::testing::Values(
        TCasoNumero{"Raggruppamento", true, 0, "", "1234567", "1.234.567", "1.234.567,00", 1234567},
        TCasoNumero{"MenoDavanti", true, 0, "123", "<-", "-123,00", "-123,00", -123},
        TCasoNumero{"MenoSoloInTesta", true, 0, "123", ">-", "123,00", "123,00", 123},
        TCasoNumero{"ZeroComeVuoto", false, 0, "", ">5", "5", "5", 5},
        TCasoNumero{"BackspaceRiportaZero", false, 0, "5", ">#", "0", "0", 0},
        TCasoNumero{"MenoSuZero", false, 0, "", ">-12", "-12", "-12", -12},
        TCasoNumero{"MenoSenzaGruppoVuoto", false, 0, "123", "<-", "-123", "-123", -123},
        // Backspace over the selection empties the box to a lone zero, then the
        // comma starts the decimals and the third decimal is dropped.
        TCasoNumero{"VirgolaDopoZero", true, 0, "", "#,456", "0,45", "0,45", 0.45},
        TCasoNumero{"CapienzaParteIntera", true, 0, "", "123456789012", "1.234.567.890", "1.234.567.890,00",
                    1234567890},
        TCasoNumero{"DecimaliInSovrascrittura", true, 0, "", "12,345", "12,34", "12,34", 12.34},
        TCasoNumero{"DecimaleSovrascrittoAlCentro", true, 0, "12.34", "<}}}5", "12,53", "12,53", 12.53},
        TCasoNumero{"VirgolaRifiutataSenzaDecimali", false, 0, "", "7,5", "75", "75", 75},
        TCasoNumero{"VirgolaNonCancellaLaSelezioneSenzaDecimali", false, 0, "2024", ",", "2024", "2024",
                    2024},
        TCasoNumero{"CancVaSoloRiformattato", true, 0, "1234", "<~", "234,00", "234,00", 234},
        TCasoNumero{"TreDecimaliSenzaImporto", false, 3, "", "2,5", "2,5", "2,500", 2.5},
        TCasoNumero{"MenoSoloResta", true, 0, "", "-", "-", "0,00", 0},
        TCasoNumero{"NienteDavantiAlSegno", false, 0, "-123", "<5", "-123", "-123", -123},
        // Backspace over a selection removes the selection and nothing else.
        TCasoNumero{"BackspaceSuSelezioneParziale", false, 0, "12345", "<}]]#", "145", "145", 145},

        // Amounts typed the Italian way are read as written.
        TCasoNumero{"MigliaiaEDecimali", true, 0, "", "150.000,00", "150.000,00", "150.000,00", 150000},
        TCasoNumero{"SenzaMigliaia", true, 0, "", "150000,00", "150.000,00", "150.000,00", 150000},
        TCasoNumero{"UnDecimale", true, 0, "", "1.234,5", "1.234,5", "1.234,50", 1234.5},
        TCasoNumero{"DueGruppi", true, 0, "", "1.234.567,89", "1.234.567,89", "1.234.567,89", 1234567.89},
        TCasoNumero{"PuntoInFondo", true, 0, "", "52.000", "52.000", "52.000,00", 52000},
        TCasoNumero{"NegativoConGruppi", true, 0, "", "-1.234,5", "-1.234,5", "-1.234,50", -1234.5},
        // The comma replaces the selected text as a digit does.
        TCasoNumero{"VirgolaSullaSelezione", true, 0, "7", ",5", "0,5", "0,50", 0.5},
        TCasoNumero{"VirgolaDelTastierino", true, 0, "", "12_5", "12,5", "12,50", 12.5},
        // A "." on the boundary of a group already shown steps over it.
        TCasoNumero{"PuntoSulConfine", true, 0, "1234", "<}.9", "19.234,00", "19.234,00", 19234},

        // A "." that cannot be a thousands separator is refused (a beep): it
        // never stands for the comma, and what is there keeps its size.
        TCasoNumero{"PuntoInTesta", true, 0, "", ".5", "5", "5,00", 5},
        TCasoNumero{"PuntoDopoLoZero", true, 0, "", "0.5", "5", "5,00", 5},
        TCasoNumero{"PuntoFuoriDalConfine", true, 0, "1234", "<}}}.", "1.234,00", "1.234,00", 1234},
        TCasoNumero{"PuntoNeiDecimali", true, 0, "", "12,5.", "12,5", "12,50", 12.5},
        TCasoNumero{"PuntoInNumeroSenzaGruppi", false, 0, "", "1.000", "1000", "1000", 1000},
        TCasoNumero{"PuntoInMisuraConDecimali", false, 2, "", "1.200,5", "1200,5", "1200,50", 1200.5},
        // Three digits make a group: a fourth, or the comma before the third, is refused.
        TCasoNumero{"QuartaCifraDelGruppo", true, 0, "", "1.2345", "1.234", "1.234,00", 1234},
        TCasoNumero{"VirgolaPrimaDelGruppo", true, 0, "8", "12.5,0", "1.250", "8,00", 8, true},
        TCasoNumero{"GruppoDopoGruppoIncompleto", true, 0, "", "1.23.4", "1.234", "1.234,00", 1234},
        // Backspace right after the "." takes it back.
        TCasoNumero{"BackspaceRitiraIlPunto", true, 0, "", "12.#5", "125", "125,00", 125},
        // Left with a group of one or two digits: 12,5 or 12.500? Refused as an
        // amount out of its limits: the previous value comes back, focus kept.
        TCasoNumero{"GruppoIncompletoInUscita", true, 0, "8", "12.5", "125", "8,00", 8, true},
        TCasoNumero{"PuntoSenzaGruppoInUscita", true, 0, "8", "150.", "150", "8,00", 8, true}),
    [](const auto &I) { return std::string(I.param.Nome); });

TEST(ValoreNumero, ScritturaDaCodiceArrotondaERaggruppa)
{
    TKoEditNum E;
    E.SetNVal(Currency::FromDouble(1234567));
    EXPECT_EQ(E.text(), QStringLiteral("1.234.567,00"));
    EXPECT_EQ(E.NVal(), Currency::FromInt(1234567));
    EXPECT_TRUE(E.Modified());
    E.SetNVal(Currency::FromDouble(2.125));
    EXPECT_EQ(E.text(), QStringLiteral("2,13"));   // half away from zero
    E.SetNVal(Currency::FromDouble(-0.5));
    EXPECT_EQ(E.text(), QStringLiteral("-0,50"));

    TKoEditNum N;
    N.SetMoney(false);
    N.SetNVal(Currency::FromDouble(1234.5));
    EXPECT_EQ(N.text(), QStringLiteral("1235"));   // no decimals, no grouping
    EXPECT_EQ(N.ValuePrec(), Currency::FromInt(1235));
}

TEST(ValoreNumero, DecimaliCambiatiDaCodice)
{
    TKoEditNum E;
    E.SetMoney(false);
    E.SetNVal(Currency::FromInt(12));
    E.SetMaxDecimals(3);
    EXPECT_EQ(E.text(), QStringLiteral("12,000"));
    E.SetMaxDecimals(0);
    EXPECT_EQ(E.text(), QStringLiteral("12"));
}

TEST(ValoreNumero, ImportoConDecimaliPropriSollevaErrore)
{
    TKoEditNum E;
    EXPECT_EQ(E.MaxDecimals(), 2);   // amounts of the euro period
    EXPECT_EQ(E.text(), QStringLiteral("0,00"));
    try {
        E.SetMaxDecimals(3);
        ADD_FAILURE() << "no error raised";
    } catch (const EKoError &X) {
        EXPECT_EQ(X.Messaggio(), QStringLiteral("Errore sui decimali"));
    }
}

struct TCasoIncolla {
    const char *Appunti;
    const char *Testo;   // "" when the paste is refused: the box keeps 7,00
};

class Incolla : public ::testing::TestWithParam<TCasoIncolla> { };

// A paste is typed as the keys would be, as a whole or not at all: the keys, and
// the context menu's paste too.
TEST_P(Incolla, ComeDigitato)
{
    const auto &C = GetParam();
    const QString Atteso = *C.Testo ? QString::fromLatin1(C.Testo) : QStringLiteral("7,00");
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEditNum);
    E->SetNVal(Currency::FromInt(7));
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    QApplication::clipboard()->setText(QString::fromUtf8(C.Appunti));
    QTest::keySequence(E, QKeySequence::Paste);
    EXPECT_EQ(E->text(), Atteso);

    E->SetNVal(Currency::FromInt(7));
    E->selectAll();
    std::unique_ptr<QMenu> Menu(E->CreaMenuContestuale());
    QAction *Incolla = nullptr;
    for (QAction *A : Menu->actions())
        if (A->objectName() == QLatin1String("edit-paste")) Incolla = A;
    ASSERT_NE(Incolla, nullptr);
    Incolla->trigger();
    EXPECT_EQ(E->text(), Atteso);
}

INSTANTIATE_TEST_SUITE_P(Appunti, Incolla,
                         ::testing::Values(TCasoIncolla{"1.234,56", "1.234,56"},
                                           TCasoIncolla{"150000", "150.000"},
                                           TCasoIncolla{"\xe2\x82\xac 52.000,00", "52.000,00"},
                                           TCasoIncolla{"12a34,5", "1.234,5"}, TCasoIncolla{"12.5", ""},
                                           TCasoIncolla{"1,234.56", ""}, TCasoIncolla{"1,2345", ""}));

struct TCasoLimite {
    const char *Min, *Max;
    const char *Digitato;
    bool Rifiutato;
    const char *Testo;
};

class Limiti : public ::testing::TestWithParam<TCasoLimite> { };

TEST_P(Limiti, FuoriLimiteRifiutatoConStopInvio)
{
    const auto &C = GetParam();
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEditNum);
    auto *Altro = F.Aggiungi(new TKoEditNum);
    E->SetLimitMin(QString::fromLatin1(C.Min));
    E->SetLimitMax(QString::fromLatin1(C.Max));
    E->SetNVal(Currency::FromInt(10));
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    QTest::keyClicks(E, QString::fromLatin1(C.Digitato));
    Entra(Altro);
    EXPECT_EQ(StopInvio, C.Rifiutato);
    EXPECT_EQ(QApplication::focusWidget(), C.Rifiutato ? static_cast<QWidget *>(E) : Altro);
    EXPECT_EQ(E->text(), QString::fromLatin1(C.Testo));
    StopInvio = false;
}

INSTANTIATE_TEST_SUITE_P(Casi, Limiti,
                         ::testing::Values(TCasoLimite{"0", "", "-5", true, "10,00"},
                                           TCasoLimite{"0", "", "0", false, "0,00"},
                                           TCasoLimite{"", "100", "100,01", true, "10,00"},
                                           TCasoLimite{"", "100", "100", false, "100,00"},
                                           TCasoLimite{"", "100.5", "100,5", false, "100,50"},
                                           TCasoLimite{"1", "2", "3", true, "10,00"}));

}   // namespace
