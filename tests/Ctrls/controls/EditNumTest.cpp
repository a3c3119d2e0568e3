#include "FinestraProva.h"

#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLib.h"

#include <QClipboard>

namespace {

// Keys: '<' Home, '>' End, '}' Right, ']' Shift+Right, '#' Backspace, '~' Delete;
// anything else is typed.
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
    const char *Testo;    // shown after the keys
    const char *Uscita;   // shown after leaving
    double Valore;        // NVal after leaving
};

class Formattazione : public ::testing::TestWithParam<TCasoNumero> { };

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
}

INSTANTIATE_TEST_SUITE_P(
    Euro, Formattazione,
    ::testing::Values(
        TCasoNumero{"Raggruppamento", true, 0, "", "1234567", "1,234,567", "1,234,567.00", 1234567},
        TCasoNumero{"MenoDavanti", true, 0, "123", "<-", "-123.00", "-123.00", -123},
        TCasoNumero{"MenoSoloInTesta", true, 0, "123", ">-", "123.00", "123.00", 123},
        TCasoNumero{"ZeroComeVuoto", false, 0, "", ">5", "5", "5", 5},
        TCasoNumero{"BackspaceRiportaZero", false, 0, "5", ">#", "0", "0", 0},
        TCasoNumero{"MenoSuZero", false, 0, "", ">-12", "-12", "-12", -12},
        TCasoNumero{"MenoSenzaGruppoVuoto", false, 0, "123", "<-", "-123", "-123", -123},
        // Backspace over the selection empties the box to a lone zero, then the
        // point starts the decimals and the third decimal is dropped.
        TCasoNumero{"PuntoDopoZero", true, 0, "", "#.456", "0.45", "0.45", 0.45},
        TCasoNumero{"CapienzaParteIntera", true, 0, "", "123456789012", "1,234,567,890", "1,234,567,890.00",
                    1234567890},
        TCasoNumero{"DecimaliInSovrascrittura", true, 0, "", "12.345", "12.34", "12.34", 12.34},
        TCasoNumero{"PuntoRifiutatoSenzaDecimali", false, 0, "", "7.5", "75", "75", 75},
        TCasoNumero{"CancVaSoloRiformattato", true, 0, "1234", "<~", "234.00", "234.00", 234},
        TCasoNumero{"TreDecimaliSenzaImporto", false, 3, "", "2.5", "2.5", "2.500", 2.5},
        TCasoNumero{"MenoSoloResta", true, 0, "", "-", "-", "0.00", 0},
        TCasoNumero{"NienteDavantiAlSegno", false, 0, "-123", "<5", "-123", "-123", -123},
        // Backspace over a selection removes the selection and nothing else.
        TCasoNumero{"BackspaceSuSelezioneParziale", false, 0, "12345", "<}]]#", "145", "145", 145}),
    [](const auto &I) { return std::string(I.param.Nome); });

TEST(ValoreNumero, ScritturaDaCodiceArrotondaERaggruppa)
{
    TKoEditNum E;
    E.SetNVal(Currency::FromDouble(1234567));
    EXPECT_EQ(E.text(), QStringLiteral("1,234,567.00"));
    EXPECT_EQ(E.NVal(), Currency::FromInt(1234567));
    EXPECT_TRUE(E.Modified());
    E.SetNVal(Currency::FromDouble(2.125));
    EXPECT_EQ(E.text(), QStringLiteral("2.13"));   // half away from zero
    E.SetNVal(Currency::FromDouble(-0.5));
    EXPECT_EQ(E.text(), QStringLiteral("-0.50"));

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
    EXPECT_EQ(E.text(), QStringLiteral("12.000"));
    E.SetMaxDecimals(0);
    EXPECT_EQ(E.text(), QStringLiteral("12"));
}

TEST(ValoreNumero, ImportoConDecimaliPropriSollevaErrore)
{
    TKoEditNum E;
    EXPECT_EQ(E.MaxDecimals(), 2);   // amounts of the euro period
    EXPECT_EQ(E.text(), QStringLiteral("0.00"));
    try {
        E.SetMaxDecimals(3);
        ADD_FAILURE() << "no error raised";
    } catch (const EKoError &X) {
        EXPECT_EQ(X.Messaggio(), QStringLiteral("Errore sui decimali"));
    }
}

TEST(ValoreNumero, IncollareFormattaComeDigitare)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEditNum);
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    QApplication::clipboard()->setText(QStringLiteral("12a34.5"));
    QTest::keySequence(E, QKeySequence::Paste);
    EXPECT_EQ(E->text(), QStringLiteral("1,234.5"));
    // The paste of the context menu drops the letters as well.
    QApplication::clipboard()->setText(QStringLiteral("9x8"));
    E->selectAll();
    E->paste();
    EXPECT_EQ(E->text(), QStringLiteral("98"));
}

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
                         ::testing::Values(TCasoLimite{"0", "", "-5", true, "10.00"},
                                           TCasoLimite{"0", "", "0", false, "0.00"},
                                           TCasoLimite{"", "100", "100.01", true, "10.00"},
                                           TCasoLimite{"", "100", "100", false, "100.00"},
                                           TCasoLimite{"1", "2", "3", true, "10.00"}));

}   // namespace
