// The immovable goods, their cadastral entries and the rights over them, driven by
// keyboard on the real pages and dialogs: the goods dialog's defaults, its registry
// and class switches and its rules; a surface typed the Italian way through the
// note's XML and back; the cascades of a deleted good; the cadastral dialog's good;
// the rights page's rule and the shares it refuses.
#include "SupportoEsecuzioni.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniImmobil.h"
#include "Src/pages/esecuzioni/FormDlNIRCatasto.h"
#include "Src/pages/esecuzioni/FormDlNIRDiritti.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"

namespace {

// A complete good that the goods dialog confirms unchanged (the "NoYearIsFine" case shows it), so
// each refusal case spoils only the fields it names. Registry index 0 goes with code "U"/"Urbano",
// and area index 4 with "M"/"Mq".
TArBeniImmobilEle Bene(const QString &Id, const QString &Descrizione)
{
    TArBeniImmobilEle B;
    B.IdBene = Id;
    B.Descrizione = Descrizione;
    B.Indirizzo = QStringLiteral("Via Roma");
    B.Comune = QStringLiteral("Bologna");
    B.IdxTipoCatasto = 0;
    B.CodTipoCatasto = QStringLiteral("U");
    B.DesTipoCatasto = QStringLiteral("Urbano");
    B.IdxTipoClasse = 0;
    B.TipoClasse = QStringLiteral("A - Appartamento");
    B.IdxTipoDenuncia = 0;
    B.IdxTipoArea = 4;
    B.CodTipoArea = QStringLiteral("M");
    B.DesTipoArea = QStringLiteral("Mq");
    B.UnitaNegoziale = QStringLiteral("1");
    return B;
}

// A note of immovables with the goods BI1..BIn.
void NotaImmobili(int Beni, int Debitori = 1)
{
    // One creditor and Debitori debtors under the immovables subject; the goods are then appended
    // in order, so gNIRArBeniImmobil[i] has identifier BI(i+1).
    NotaEsecuzione(sOggImmobili, 1, Debitori);
    for (int i = 1; i <= Beni; ++i)
        gNIRArBeniImmobil << Bene(QStringLiteral("BI%1").arg(i), QStringLiteral("Casa %1").arg(i));
    // The counter is left one past the last good, so the next new good follows BIn; the deletion
    // test expects "BI3" after two goods.
    gNIRBeniImmobiliCounter = Beni + 1;
    GetArControparti();
}

// The texts of all entries of C in order, so a whole list is compared in one expectation.
QStringList Voci(const TKoComboBox *C)
{
    QStringList R;
    for (int i = 0; i < C->count(); ++i)
        R << C->itemText(i);
    return R;
}

// TearDown empties the note model after each test, so the globals that NotaImmobili fills never
// reach the next test. Utente collects the texts shown (Testi) and answers the questions asked
// from Risposte; Pulisci forgets what was shown.
class BeniImmobil : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(BeniImmobil, ANewGoodStartsUrbanAndTheRegistrySwitchesWhatApplies)
{
    NotaImmobili(0);
    TArBeniImmobilEle B;
    // Mode u'I' opens an empty record for insertion; the checks below read the defaults the dialog
    // puts in.
    TFrmDlNIRDatiBeneImmobil D(nullptr, u'I', &B);
    // The action is registered before D.exec() below and runs once the modal dialog is up.
    // Registered after exec, it would never run while the dialog waits.
    SulDialogoModale([&](QDialog &) {
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Dati del bene immobiliare: inserimento"));
        EXPECT_EQ(D.edTipoCatasto->TVal(), QStringLiteral("Urbano"));
        EXPECT_EQ(D.edTipoArea->TVal(), QStringLiteral("Mq"));
        EXPECT_FALSE(D.edTipoArea->isEnabled());
        EXPECT_EQ(D.edUnitaNegoz->TVal(), QStringLiteral("1"));
        // 34 entries for a good that is not classified and 45 once it is; in both cases the class
        // starts unchosen (-1).
        EXPECT_EQ(D.edTipoBeneImmobil->count(), 34);
        EXPECT_EQ(D.edTipoBeneImmobil->NVal(), -1);
        EXPECT_EQ(QApplication::focusWidget(), D.edDescrizione);

        // Ticking "Immobile classato" puts the 45 categories, nothing chosen.
        Premi(&D, Qt::Key_L);
        EXPECT_EQ(D.edImmClassato->NVal(), 1);
        EXPECT_EQ(D.edTipoBeneImmobil->count(), 45);
        EXPECT_EQ(D.edTipoBeneImmobil->NVal(), -1);

        // Building and rooms are filled first so that the switch to the land registry can be seen
        // to clear and disable them.
        D.edEdificio->SetTVal(QStringLiteral("B"));
        D.edNumVani->SetNVal(Currency::FromInt(5));
        QTest::keyClick(&D, Qt::Key_T, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), D.edTipoCatasto);
        // The combo picks by typed letter: "T" selects the land registry, which unticks the
        // classified box and forces the class to "T - Terreno".
        Scrivi(QStringLiteral("T"));   // "Terreni"
        EXPECT_EQ(D.edImmClassato->NVal(), 0);
        EXPECT_EQ(D.edTipoBeneImmobil->TVal(), QStringLiteral("T - Terreno"));
        EXPECT_TRUE(D.edEdificio->TVal().isEmpty());
        EXPECT_FALSE(D.edEdificio->isEnabled());
        EXPECT_FALSE(D.edNumVani->isEnabled());
        // The rooms value is reset to an empty Currency, not just disabled.
        EXPECT_EQ(D.edNumVani->NVal(), Currency());
        EXPECT_TRUE(D.edTipoArea->isEnabled());

        // Waiting past the keyboard input interval ends the combo's type-ahead, so "U" starts a
        // new search instead of extending "T" to "TU".
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        Scrivi(QStringLiteral("U"));   // back to "Urbano"
        // Back on the urban registry the class is unchosen again, and the area unit returns to
        // "Mq" and is locked.
        EXPECT_EQ(D.edTipoBeneImmobil->NVal(), -1);
        EXPECT_EQ(D.edTipoArea->TVal(), QStringLiteral("Mq"));
        EXPECT_FALSE(D.edTipoArea->isEnabled());
        EXPECT_TRUE(D.edEdificio->isEnabled());
        EXPECT_TRUE(D.edNumVani->isEnabled());
    });
    D.exec();
}

// Where it can, each case spoils two fields, and only the earlier field's message is expected.
// This shows that the checks run in field order and stop at the first failure. For example,
// "NoRegistry" clears registry and description, yet only the registry message appears.
TEST_F(BeniImmobil, TheGoodsDialogRefusesInTheOrderOfItsFields)
{
    struct Caso {
        const char *Nome;
        std::function<void(TArBeniImmobilEle &)> Guasta;
        const char *Messaggio;   // empty: accepted
    };
    const Caso Casi[] = {
        {"NoRegistry",
         [](TArBeniImmobilEle &B) {
             B.IdxTipoCatasto = -1;
             B.Descrizione.clear();
         },
         "Selezionare uno dei valori elencati"},
        {"NoClass",
         [](TArBeniImmobilEle &B) {
             B.IdxTipoClasse = -1;
             B.Descrizione.clear();
         },
         "Selezionare uno dei valori elencati"},
        {"NoDescription",
         [](TArBeniImmobilEle &B) {
             // A description of spaces only counts as missing.
             B.Descrizione = "  ";
             B.Comune.clear();
         },
         "La descrizione è un campo obbligatorio"},
        {"NoAddress",
         [](TArBeniImmobilEle &B) {
             B.Indirizzo.clear();
             B.Comune.clear();
         },
         "L'indirizzo è un campo obbligatorio"},
        {"NoMunicipality",
         [](TArBeniImmobilEle &B) {
             B.Comune.clear();
             // The three-digit year is also wrong here, but the municipality comes first.
             B.AnnoDenuncia = "202";
         },
         "Il comune è un campo obbligatorio"},
        {"ThreeDigitYear",
         [](TArBeniImmobilEle &B) {
             B.AnnoDenuncia = "202";
             B.UnitaNegoziale.clear();
         },
         "Anno non valido"},
        // A reopened good: a date that is not one shows as none, a year too long for its
        // box shows whole, and the year's check names it.
        {"ImpossibleDateAndFiveDigitYear",
         [](TArBeniImmobilEle &B) {
             B.DataDenuncia = "20240231";
             B.AnnoDenuncia = "20245";
         },
         "Anno non valido"},
        {"NoUnit", [](TArBeniImmobilEle &B) { B.UnitaNegoziale.clear(); },
         "L'unità negoziale è un campo obbligatorio"},
        {"NoYearIsFine", [](TArBeniImmobilEle &) {}, ""},
    };
    // Each case starts from a fresh note and a copy of its first good; mode u'M' opens that copy
    // for change.
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaImmobili(1);
        TArBeniImmobilEle B = gNIRArBeniImmobil[0];
        C.Guasta(B);
        TFrmDlNIRDatiBeneImmobil D(nullptr, u'M', &B);
        // Cleared per case, so that only this case's messages are compared.
        Utente.Pulisci();
        const bool Confermato = ConfermaSubito(D);
        const QString Atteso = QString::fromUtf8(C.Messaggio);
        // A refusal shows exactly one message, and an acceptance shows none.
        EXPECT_EQ(Utente.Testi(), Atteso.isEmpty() ? QStringList() : QStringList{Atteso});
        EXPECT_EQ(Confermato, Atteso.isEmpty());
        // Whether confirmed or refused, the record keeps BI1.
        EXPECT_EQ(B.IdBene, QStringLiteral("BI1"));   // a change keeps the identifier
    }
}

TEST_F(BeniImmobil, ASurfaceWithThousandsAndDecimalsReachesTheNoteAndComesBack)
{
    // The program works with the C formats; the Italian ones ("1.234,5") are where
    // a text read as a dotted number would go wrong.
    for (const QLocale &Formato : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        SCOPED_TRACE(Formato.name().toStdString());
        NotaImmobili(0);
        // The default locale is set before the page is built, so its fields read and write with
        // it; Virgola is the separator the program uses for it.
        QLocale::setDefault(Formato);
        const QString Virgola = KoSeparatoreDecimale();
        TFrmDlNIRBeniImmobil P(nullptr);
        ASSERT_TRUE(Apri(P));
        // Alt+N on the page opens the new-good dialog, and the action runs inside it until
        // Conferma closes it.
        NelDialogo(&P, Qt::Key_N, [&](QDialog &Dl) {
            auto &D = static_cast<TFrmDlNIRDatiBeneImmobil &>(Dl);
            Scrivi(QStringLiteral("villa"));
            QTest::keyClick(&D, Qt::Key_G, Qt::AltModifier);
            Scrivi(QStringLiteral("V"));
            QTest::keyClick(&D, Qt::Key_I, Qt::AltModifier);
            Scrivi(QStringLiteral("via po"));
            QTest::keyClick(&D, Qt::Key_M, Qt::AltModifier);
            Scrivi(QStringLiteral("torino"));
            QTest::keyClick(&D, Qt::Key_F, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), D.edArea);
            // The letter is dropped, so the area is 1234.5 whatever the separator.
            Scrivi(QStringLiteral("1234") + Virgola + QStringLiteral("5a"));   // a letter is not taken
            QTest::keyClick(&D, Qt::Key_U, Qt::AltModifier);
            Scrivi(QStringLiteral("4") + Virgola + QStringLiteral("5"));
            Conferma(Dl);
        });
        ASSERT_EQ(gNIRArBeniImmobil.size(), 1);
        EXPECT_EQ(gNIRArBeniImmobil[0].IdBene, QStringLiteral("BI1"));
        // The raw value is ten thousand times the amount: 1234.5 gives 12345000 and 4.5 gives
        // 45000.
        EXPECT_EQ(gNIRArBeniImmobil[0].Area, Currency::FromRaw(12345000));
        EXPECT_EQ(gNIRArBeniImmobil[0].NumeroVani, Currency::FromRaw(45000));

        TRecordNota Nota = RecordNotaDaModello();
        // The page fills the record's goods section, and the note's text is built from it.
        P.CompilaRecord(Nota);
        ASSERT_TRUE(Nota.Esecuzioni.BeniImmobil.has_value());
        const QByteArray Xml = GetTestoFinaleNota(Nota);
        // In both locales the XML writes a dot and no thousands separator.
        EXPECT_TRUE(Xml.contains(R"(<property name="area" type="float">1234.5</property>)"))
            << Xml.constData();
        EXPECT_TRUE(Xml.contains(R"(<property name="numerovani" type="float">4.5</property>)"));

        // Reopened, then confirmed unchanged: the same surface, the same XML.
        PulisciNIR();
        ResetIdNIR();
        ASSERT_TRUE(ParseXMLNIR_SIEC(Xml));
        ASSERT_EQ(gNIRArBeniImmobil.size(), 1);
        EXPECT_EQ(gNIRArBeniImmobil[0].Area, Currency::FromRaw(12345000));
        // The dialog works directly on the parsed good and is confirmed without typing. The
        // surface must survive being shown as text in the current locale and read back.
        TFrmDlNIRDatiBeneImmobil D(nullptr, u'M', &gNIRArBeniImmobil[0]);
        EXPECT_TRUE(ConfermaSubito(D));
        EXPECT_EQ(gNIRArBeniImmobil[0].Area, Currency::FromRaw(12345000));
        EXPECT_EQ(gNIRArBeniImmobil[0].NumeroVani, Currency::FromRaw(45000));
        gNIRSistema = QStringLiteral("SIEC");
        gNIRCodOggetto = sOggImmobili;
        EXPECT_TRUE(
            GetTestoFinaleNota(Nota).contains(R"(<property name="area" type="float">1234.5</property>)"));
        // Restores the C default, so the next pass and later tests start from it.
        QLocale::setDefault(QLocale::c());
    }
}

TEST_F(BeniImmobil, DeletingAGoodTakesItsCadastralEntriesAndRights)
{
    // Both goods have entries: BI1 has cadastral sections A and C and one right, and BI2 has
    // section B and one right.
    NotaImmobili(2);
    const auto Dato = [](const char *Bene, const char *Sezione) {
        TArCatastoEle C;
        C.IdBene = QString::fromLatin1(Bene);
        C.Sezione = QString::fromLatin1(Sezione);
        return C;
    };
    gNIRArCatasto = {Dato("BI1", "A"), Dato("BI2", "B"), Dato("BI1", "C")};
    // A right lists party, good, kind index, numerator and denominator, in that order.
    gNIRArDiritti = {TArDirittiEle{"CO1", "BI1", 0, "1", "1"}, TArDirittiEle{"CO1", "BI2", 0, "1", "2"}};
    TFrmDlNIRBeniImmobil P(nullptr);
    ASSERT_TRUE(Apri(P));
    // The answer given to the deletion question, so that the row goes.
    Utente.Risposte = {1};
    // Alt+E deletes the selected row, here the first good; its cadastral entries and rights go
    // with it.
    Premi(&P, Qt::Key_E);   // the first good
    ASSERT_EQ(gNIRArBeniImmobil.size(), 1);
    EXPECT_EQ(gNIRArBeniImmobil[0].IdBene, QStringLiteral("BI2"));
    ASSERT_EQ(gNIRArCatasto.size(), 1);
    EXPECT_EQ(gNIRArCatasto[0].Sezione, QStringLiteral("B"));
    ASSERT_EQ(gNIRArDiritti.size(), 1);
    EXPECT_EQ(gNIRArDiritti[0].IdBene, QStringLiteral("BI2"));

    // A right can no longer be put over the good just deleted.
    GetArControparti();
    TArDirittiEle R{"CO1", "BI1", 0, "1", "1"};
    TFrmDlNIRDatiDiritto D(nullptr, u'M', &R);
    // "nessuno" stays first and the remaining good is numbered afresh as [1]. A right that still
    // names BI1 finds no good and shows index 0, "nessuno".
    EXPECT_EQ(Voci(D.edBene), (QStringList{"nessuno", "[1] Casa 2"}));
    EXPECT_EQ(D.edBene->NVal(), 0);

    // The last good goes; the page then wants one.
    Utente.Risposte = {1};
    // With one good left, this deletion empties the cadastral and rights lists too.
    Premi(&P, Qt::Key_E);
    EXPECT_TRUE(gNIRArCatasto.isEmpty());
    EXPECT_TRUE(gNIRArDiritti.isEmpty());
    Utente.Pulisci();
    // Alt+A on the page with no goods is refused with a message.
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Si deve inserire almeno un bene")});
    // New goods never take an identifier back.
    EXPECT_EQ(GetNewIdBeniImm(), QStringLiteral("BI3"));
}

TEST_F(BeniImmobil, ACadastralEntryNeedsItsGood)
{
    // Runs once with one good and once with two, which decides whether the good is preselected.
    for (int Beni : {1, 2}) {
        SCOPED_TRACE(Beni);
        NotaImmobili(Beni);
        TFrmDlNIRCatasto P(nullptr);
        ASSERT_TRUE(Apri(P));
        Utente.Pulisci();
        NelDialogo(&P, Qt::Key_N, [&](QDialog &Dl) {
            auto &D = static_cast<TFrmDlNIRDatiCatasto &>(Dl);
            // A single good is preselected (0); with two goods none is (-1).
            EXPECT_EQ(D.edBene->NVal(), Beni == 1 ? 0 : -1);
            QTest::keyClick(&D, Qt::Key_F, Qt::AltModifier);
            Scrivi(QStringLiteral("12"));
            Conferma(Dl);
            // With two goods the first confirmation is refused. The dialog stays shown with focus
            // on the good, and the second confirmation stores it.
            if (D.isVisible()) {   // two goods: one must be chosen
                EXPECT_EQ(QApplication::focusWidget(), D.edBene);
                // "[2" picks "[2] Casa 2" by its text, which is combo index 1.
                Scrivi(QStringLiteral("[2"));
                EXPECT_EQ(D.edBene->NVal(), 1);
                Conferma(Dl);
            }
        });
        EXPECT_EQ(Utente.Testi(),
                  Beni == 1 ? QStringList()
                            : QStringList{QStringLiteral("Selezionare uno degli elementi elencati")});
        ASSERT_EQ(gNIRArCatasto.size(), 1);
        EXPECT_EQ(gNIRArCatasto[0].IdBene, QStringLiteral("BI%1").arg(Beni));
        EXPECT_EQ(gNIRArCatasto[0].Foglio, QStringLiteral("12"));
        // The grid's first data column shows the good's description, not its identifier.
        EXPECT_EQ(Riga(P.grCatasto, 1)[0], QStringLiteral("Casa %1").arg(Beni));
        // Cadastral data are optional.
        gNIRArCatasto.clear();
        // The grid is refreshed by hand after the list is emptied behind the page.
        P.Lista->RefreshGriglia(0);
        Premi(&P, Qt::Key_A);
        EXPECT_EQ(P.result(), QDialog::Accepted);
    }
}

TEST_F(BeniImmobil, EveryGoodNeedsARight)
{
    NotaImmobili(2);
    // BI1 has a right, while the second right names no good (empty identifier) and has kind 11, so
    // BI2 is left without one.
    gNIRArDiritti = {TArDirittiEle{"CO1", "BI1", 0, "1", "1"}, TArDirittiEle{"CO1", "", 11, "1", "2"}};
    TFrmDlNIRDiritti P(nullptr);
    ASSERT_TRUE(Apri(P));
    // Each row holds the debtor's name, the good's description (empty for none), the kind's text
    // and the two parts of the share.
    EXPECT_EQ(Riga(P.grDiritti, 1), (QStringList{"NERI MARIO", "Casa 1", "Proprieta`", "1", "1"}));
    EXPECT_EQ(Riga(P.grDiritti, 2), (QStringList{"NERI MARIO", "", "Usufrutto", "1", "2"}));
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(
        Utente.Testi(),
        QStringList{QStringLiteral("Si devono specificare i diritti relativi a tutti i beni inseriti")});
    // The refusal puts focus on the grid.
    EXPECT_EQ(QApplication::focusWidget(), P.grDiritti);

    // With the only debtor and no good chosen, a kind of right is still wanted.
    Utente.Pulisci();
    NelDialogo(&P, Qt::Key_N, [&](QDialog &Dl) {
        auto &D = static_cast<TFrmDlNIRDatiDiritto &>(Dl);
        EXPECT_EQ(D.edControparte->NVal(), 0);
        EXPECT_EQ(D.edBene->TVal(), QStringLiteral("nessuno"));
        // The good may stay "nessuno", but the kind is required; the refusal moves focus to it.
        Conferma(Dl);
        EXPECT_EQ(QApplication::focusWidget(), D.edTipoDiritto);
        QTest::keyClick(&D, Qt::Key_B, Qt::AltModifier);
        Scrivi(QStringLiteral("[2"));   // "[2] Casa 2"
        // Here "[2] Casa 2" is combo index 2, because this list has "nessuno" at 0 and the goods
        // from 1.
        EXPECT_EQ(D.edBene->NVal(), 2);
        QTest::keyClick(&D, Qt::Key_D, Qt::AltModifier);
        Scrivi(QStringLiteral("P"));   // "Proprieta`"
        QTest::keyClick(&D, Qt::Key_F, Qt::AltModifier);
        Scrivi(QStringLiteral("1"));
        QTest::keyClick(&D, Qt::Key_T, Qt::AltModifier);
        Scrivi(QStringLiteral("2"));
        Conferma(Dl);
    });
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Selezionare uno dei valori elencati")});
    ASSERT_EQ(gNIRArDiritti.size(), 3);
    // The right is stored by the good's identifier; kind 0 is "Proprieta`", as the grid shows for
    // the first row.
    EXPECT_EQ(gNIRArDiritti[2].IdBene, QStringLiteral("BI2"));
    EXPECT_EQ(gNIRArDiritti[2].IdxTipoDiritto, 0);
    Utente.Pulisci();
    // Both goods now have a right, so the page accepts.
    Premi(&P, Qt::Key_A);
    EXPECT_TRUE(Utente.Testi().isEmpty());
    EXPECT_EQ(P.result(), QDialog::Accepted);
}

// The cases show the order of the checks: the debtor must be among the note's debtors, then the
// kind, then both share parts. A zero denominator is refused before the numerator is looked at,
// then a numerator above the denominator, then a zero numerator. Ten-digit parts and a right with
// no good are accepted.
TEST_F(BeniImmobil, TheRightsDialogRefusesMissingValuesAndSharesThatAreNoPart)
{
    struct Caso {
        const char *Nome;
        TArDirittiEle Diritto;
        const char *Messaggio;   // empty: accepted
    };
    const Caso Casi[] = {
        {"NoDebtor", {"", "BI1", 0, "1", "1"}, "Selezionare uno degli elementi elencati"},
        {"DebtorGone", {"CO9", "BI1", 0, "1", "1"}, "Selezionare uno degli elementi elencati"},
        {"NoKind", {"CO1", "BI1", -1, "1", "1"}, "Selezionare uno dei valori elencati"},
        {"NoNumerator", {"CO1", "BI1", 0, "", "1"}, "Valore obbligatorio"},
        {"NoDenominator", {"CO1", "BI1", 0, "1", ""}, "Valore obbligatorio"},
        {"OneOverZero", {"CO1", "BI1", 0, "1", "0"}, "Il totale delle frazioni deve essere maggiore di zero"},
        {"ThreeOverTwo",
         {"CO1", "BI1", 0, "3", "2"},
         "La frazione non può superare il totale delle frazioni"},
        {"ZeroOverTwo", {"CO1", "BI1", 0, "0", "2"}, "La frazione deve essere maggiore di zero"},
        {"AHalf", {"CO1", "BI1", 0, "1", "2"}, ""},
        {"TheWholeInTenDigits", {"CO1", "", 0, "9999999999", "9999999999"}, ""},
    };
    // Each case opens a copy of its right in a fresh note with one debtor, CO1.
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaImmobili(1);
        TArDirittiEle R = C.Diritto;
        TFrmDlNIRDatiDiritto D(nullptr, u'M', &R);
        Utente.Pulisci();
        const bool Confermato = ConfermaSubito(D);
        const QString Atteso = QString::fromUtf8(C.Messaggio);
        EXPECT_EQ(Utente.Testi(), Atteso.isEmpty() ? QStringList() : QStringList{Atteso});
        EXPECT_EQ(Confermato, Atteso.isEmpty());
    }
}

}   // namespace
