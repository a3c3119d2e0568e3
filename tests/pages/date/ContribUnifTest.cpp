// The court-fee calculator: the band of the value of the case, the amounts of the
// bands by kind of proceedings, the result of each tab, its amount links, and the
// way back to the page, by keyboard and by a click on a link.
#include "SupportoDate.h"

#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPageControl.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

using TPagina = TFrmDlNIRDateEstremiVersamento;

// Each test starts from freshly loaded fee tables. TearDown reloads them as well, because some
// tests overwrite GlobContribUnif and GlobContribUnifScaglioni with small tables of their own.
// Reloading keeps those tables from reaching the next test.
class ContribUnif : public ::testing::Test {
protected:
    void SetUp() override { CaricaTabelleContribUni(); }
    void TearDown() override
    {
        // Put back to true after every test, so a test that left the note off its first page does
        // not change how the next page starts.
        gNIRFirstPage = true;
        CaricaTabelleContribUni();
    }
    // Collects the messages shown and the documents handed on for opening. Tests with several
    // cases call Pulisci between cases so each case sees only its own.
    TInterazioneTest Utente;
};

// Tabs move the focus until W has it (at most a few presses).
bool TabFino(QWidget *W)
{
    // The loop is capped at twelve presses, so a widget the Tab chain never reaches ends the loop
    // with false instead of cycling forever.
    for (int i = 0; i < 12 && QApplication::focusWidget() != W; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == W;
}

// Where the link to Href is drawn in B, in its viewport's coordinates.
QPoint PosizioneLink(QTextBrowser *B, const QString &Href)
{
    // Scans every fragment of every block and stops at the first one whose anchor is exactly Href.
    // The match is case-sensitive.
    for (QTextBlock Bl = B->document()->begin(); Bl.isValid(); Bl = Bl.next())
        for (auto It = Bl.begin(); !It.atEnd(); ++It) {
            const QTextFragment F = It.fragment();
            if (F.charFormat().anchorHref() != Href) continue;
            QTextCursor C(B->document());
            // One past the fragment's start puts the cursor inside the link rather than on its
            // boundary. ensureCursorVisible scrolls it into view first, so the returned point lies
            // within the viewport. When nothing matches, the result is (-1, -1), which callers
            // test through x().
            C.setPosition(F.position() + 1);
            B->setTextCursor(C);
            B->ensureCursorVisible();
            return B->cursorRect(C).center();
        }
    return QPoint(-1, -1);
}

// ---------------------------------------------------------------- band of the value

TEST_F(ContribUnif, ScaglionePreselezionatoPerIlValoreDellaCausa)
{
    // One band lookup: the value of the case, the kind letter passed as the third argument, and
    // the expected row of the loaded bands.
    struct Caso {
        const char *Nome;
        double Valore;
        char Tipo;   // 0: no kind letter
        int Riga;
    };
    // The loaded limits are 1.100, 5.200, 26.000, 52.000, 260.000 and 520.000, and each limit is
    // inclusive. So 1100 gives row 1 and 1100.01 gives row 2. Zero, negative and 'I' values all
    // land on row 8, the heading of the indeterminate bands. With no kind letter, 3000 still gives
    // row 1.
    const Caso Casi[] = {
        {"nessuna lettera", 3000, 0, 1},
        {"valore zero", 0, 'D', 8},
        {"indeterminabile", 0, 'I', 8},
        // The value box still holds a value when "Indeterminato" is ticked: the
        // band is the indeterminate one all the same.
        {"indeterminabile con un valore", 52000, 'I', 8},
        {"valore negativo", -5, 'D', 8},
        {"uguale al primo limite", 1100, 'D', 1},
        {"un centesimo oltre", 1100.01, 'D', 2},
        {"uguale al limite della sesta fascia", 520000, 'D', 6},
        // Above the limit of the sixth band is the last band, never the sixth.
        {"oltre la sesta fascia", 520000.01, 'D', 7},
        {"oltre ogni limite", 2e12, 'D', 7},
    };
    // Nome is streamed into each failure so a broken row names its case.
    for (const Caso &C : Casi)
        EXPECT_EQ(RigaScaglioneContribUni(GlobContribUnifScaglioni, Currency::FromDouble(C.Valore),
                                          C.Tipo ? QChar::fromLatin1(C.Tipo) : QChar()),
                  C.Riga)
            << C.Nome;

    // With no heading row every band counts, the last one included.
    TGlobContribUnifScaglioni Tre = GlobContribUnifScaglioni.mid(0, 3);
    // Tre keeps the first three bands, with limits 1.100, 5.200 and 26.000. At 26000 the inclusive
    // limit gives row 3. 26001 exceeds every limit and is still expected to give row 3, the last
    // row, not a row past the end.
    EXPECT_EQ(RigaScaglioneContribUni(Tre, Currency::FromInt(26000), QLatin1Char('D')), 3);
    EXPECT_EQ(RigaScaglioneContribUni(Tre, Currency::FromInt(26001), QLatin1Char('D')), 3);
}

TEST_F(ContribUnif, DescrizioniDegliScaglioniDaiLimiti)
{
    // A value of 600.000 lies above the sixth limit of 520.000, so the preselected row is 7. Its
    // amount column reads 1.686,00.
    TFrmDlContributoUnif K(Currency::FromInt(600000), QLatin1Char('D'), nullptr);
    const QStringList Attese = {
        "di valore fino a euro 1.100,00",
        "di valore superiore a euro 1.100,00 e fino a euro 5.200,00",
        "di valore superiore a euro 5.200,00 e fino a euro 26.000,00",
        "di valore superiore a euro 26.000,00 e fino a euro 52.000,00",
        "di valore superiore a euro 52.000,00 e fino a euro 260.000,00",
        "di valore superiore a euro 260.000,00 e fino a euro 520.000,00",
        "di valore superiore a euro 520.000,00",
        "Cause di valore indeterminabile:",
    };
    // Grid rows start at 1, so row r is compared with Attese[r - 1]. Column 1 holds the
    // descriptions built from the limits, and column 2 holds the amounts.
    for (int r = 1; r <= Attese.size(); ++r)
        EXPECT_EQ(K.grCNS->Cells(1, r), Attese[r - 1]) << r;
    EXPECT_EQ(K.grCNS->Cells(2, 7), QStringLiteral("1.686,00"));
    EXPECT_EQ(K.grCNS->Row(), 7);
    // The mask keeps only the horizontal bits, so a vertical alignment flag on the header does not
    // change the comparison.
    EXPECT_EQ(K.grCNS->horizontalHeaderItem(1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// ---------------------------------------------------------------- result by tab

class RisultatoContribUnif : public ContribUnif {
protected:
    // Replaces the loaded tables with small known ones without calling the base SetUp. The base
    // TearDown reloads the real tables afterwards.
    void SetUp() override
    {
        // The fourth field is the kind code, and the expectations below tie each code to a rule. 1
        // gives the band amount. 2 gives half the band plus the sixth field, 27. 3 gives one and a
        // half times the band, and 4 twice the band. F gives the fixed fifth field, 98. E and N
        // give an exempt result, and X gives no result.
        GlobContribUnif = {
            {"Cognizione", "", "Art.13 c.1", "1", {}, {}},
            {"Monitorio", "Nota del monitorio", "Art.13 c.3", "2", {}, Currency::FromInt(27)},
            {"Appello", "", "Art.13 c.1-bis", "3", {}, {}},
            {"Cassazione", "", "Art.13 c.1-bis", "4", {}, {}},
            {"Fisso", "", "Art.13 c.1 b", "F", Currency::FromInt(98), {}},
            {"Esenti", "", "Art.10", "E", {}, {}},
            {"Precetto", "", "", "N", {}, {}},
            {"Ignoto", "", "", "X", {}, {}},
        };
        // The first band has no amount, so choosing it makes the result exempt. The row marked "S"
        // is a heading for the indeterminate group, and the last row carries 518.
        GlobContribUnifScaglioni = {
            {"", "", Currency::FromInt(1100), {}},
            {"", "", Currency::FromInt(5200), Currency::FromInt(98)},
            {"", "", Currency::FromInt(26000), Currency::FromInt(237)},
            {"Indeterminabili:", "S", {}, {}},
            {"indeterminabile", "", {}, Currency::FromInt(518)},
        };
    }
};

TEST_F(RisultatoContribUnif, ConfermaSugliScaglioniPerTipoDiProcedimento)
{
    struct Caso {
        const char *Nome;
        int Tipo;            // row of the kinds grid
        int Banda;           // row of the bands grid
        const char *Cella;   // the band's amount shown
        const char *Risultato;
        bool Esente;
    };
    // Worked examples for kind 2. The second band is 98, so 98 / 2 = 49,00 is shown and 49 + 27 =
    // 76,00 is the result. The third band is 237, so 237 / 2 = 118,50 is shown and 145,50 is the
    // result. Kind 3 gives 98 × 1,5 = 147,00, and kind 4 gives 98 × 2 = 196,00.
    const Caso Casi[] = {
        {"tipo 1", 1, 2, "98,00", "98,00", false},
        {"tipo 2: metà più l'aggiuntivo", 2, 2, "49,00", "76,00", false},
        {"tipo 2, terza fascia", 2, 3, "118,50", "145,50", false},
        {"tipo 3: una volta e mezza", 3, 2, "147,00", "147,00", false},
        {"tipo 4: il doppio", 4, 2, "196,00", "196,00", false},
        {"fascia senza importo", 1, 1, "esente", "", true},
        {"importo fisso", 5, 2, "-", "98,00", false},
        {"esente", 6, 2, "-", "", true},
        {"precetto", 7, 2, "-", "", true},
        {"tipo sconosciuto: nessun risultato", 8, 2, "98,00", "", false},
    };
    for (const Caso &C : Casi) {
        // A fresh dialog for each case, for a value of 3.000, so no choice from an earlier case
        // carries over. Mostra runs the steps while the dialog is shown and returns its result.
        TFrmDlContributoUnif K(Currency::FromInt(3000), QLatin1Char('D'), nullptr);
        QString Cella;
        const int R = Mostra(K, [&] {
            // Alt+S opens the tab where the button reads "&Conferma", as the tab test below shows.
            Alt(&K, 's');
            K.grCNU->SetRow(C.Tipo);
            K.grCNS->SetRow(C.Banda);
            // The cell is read after both rows are set and before confirming, so it shows the band
            // amount as the chosen kind turns it.
            Cella = K.grCNS->Cells(2, C.Banda);
            Premi(K.btConferma);
        });
        EXPECT_EQ(R, QDialog::Accepted) << C.Nome;
        EXPECT_EQ(Cella, QString::fromUtf8(C.Cella)) << C.Nome;
        EXPECT_EQ(K.Risultato, QString::fromLatin1(C.Risultato)) << C.Nome;
        // Exempt is true both for a band with no amount and for the exempt kinds. An unknown kind
        // leaves the result empty and is not exempt.
        EXPECT_EQ(K.Esente, C.Esente) << C.Nome;
    }
}

TEST_F(RisultatoContribUnif, IlPulsanteDipendeDallaScheda)
{
    TFrmDlContributoUnif K(Currency(), QLatin1Char('D'), nullptr);
    Mostra(K, [&] {
        const struct {
            char Tasto;
            int Scheda;
            const char *Testo;   // nullptr: hidden
        } Passi[] = {{0, 0, nullptr},       {'e', 1, "Ese&nte"}, {'r', 2, nullptr},
                     {'s', 3, "&Conferma"}, {'p', 4, "Ese&nte"}, {'e', 0, nullptr}};
        for (const auto &S : Passi) {
            if (S.Tasto) Alt(&K, S.Tasto);
            EXPECT_EQ(K.tbpContribUni->currentIndex(), S.Scheda);
            EXPECT_EQ(K.btConferma->isVisible(), S.Testo != nullptr) << S.Scheda;
            if (S.Testo) {
                EXPECT_EQ(K.btConferma->text(), QString::fromLatin1(S.Testo));
            }
        }
        // The qualified call runs QDialog's own done and skips any override in the dialog. The
        // result -1 ends Mostra without accepting.
        K.QDialog::done(-1);
    });
}

TEST_F(RisultatoContribUnif, SenzaTipiDiProcedimentoNessunImporto)
{
    // With no kinds at all, the kinds grid keeps 2 rows, the description is empty and the bands
    // grid is disabled. Confirming still accepts, with an empty, non-exempt result.
    GlobContribUnif.clear();
    TFrmDlContributoUnif K(Currency::FromInt(3000), QLatin1Char('D'), nullptr);
    EXPECT_EQ(K.grCNU->RowCount(), 2);
    EXPECT_TRUE(K.lbDes->text().isEmpty());
    EXPECT_FALSE(K.grCNS->isEnabled());
    const int R = Mostra(K, [&] {
        Alt(&K, 's');
        Premi(K.btConferma);
    });
    EXPECT_EQ(R, QDialog::Accepted);
    EXPECT_TRUE(K.Risultato.isEmpty());
    EXPECT_FALSE(K.Esente);
}

// ---------------------------------------------------------------- links

TEST_F(ContribUnif, LinkConLaMarcaChiudeConLImporto)
{
    struct Caso {
        const char *Link;
        bool Chiude;
        const char *Risultato;
        const char *Aperto;   // handed to the browser
    };
    // Both "nerva" and "NERVA" close the dialog, and the digits after them become the amount with
    // ",00" added and no thousands separator. Of the links that do not close it, only the https
    // one is handed to the browser. The file link and the relative link are neither taken nor
    // opened.
    const Caso Casi[] = {
        {"nerva98", true, "98,00", nullptr},
        {"NERVA1686", true, "1686,00", nullptr},
        {"https://www.giustizia.it/", false, "", "https://www.giustizia.it/"},
        {"file:///etc/passwd", false, "", nullptr},
        {"altra.htm", false, "", nullptr},
    };
    for (const Caso &C : Casi) {
        Utente.Pulisci();
        TFrmDlContributoUnif K(Currency(), QLatin1Char('D'), nullptr);
        // Starts true so that a dialog which stays open after the signal is closed by hand,
        // letting Mostra return.
        bool Aperta = true;
        const int R = Mostra(K, [&] {
            // The signal is emitted directly, in place of a click, so the test needs no link
            // position.
            emit K.wbAltro->anchorClicked(QUrl(QString::fromLatin1(C.Link)));
            Aperta = K.isVisible();
            if (Aperta) K.QDialog::done(-1);
        });
        // A link closes the dialog exactly when it accepts it, and these two checks tie both
        // outcomes to Chiude.
        EXPECT_EQ(!Aperta, C.Chiude) << C.Link;
        EXPECT_EQ(R == QDialog::Accepted, C.Chiude) << C.Link;
        EXPECT_EQ(K.Risultato, QString::fromLatin1(C.Risultato)) << C.Link;
        EXPECT_EQ(Utente.DocumentiAperti,
                  C.Aperto ? QStringList{QString::fromLatin1(C.Aperto)} : QStringList())
            << C.Link;
    }
}

TEST_F(ContribUnif, UnaPaginaMancanteImpedisceDiAprireIlCalcolo)
{
    QTemporaryDir Cartella;
    // Three of the calculator's pages are copied into a temporary folder, leaving
    // ContribUnif_Penale.htm out.
    for (const char *F : {"ContribUnif_Altro.htm", "ContribUnif_Esenzioni.htm", "ContribUnif_Ricorsi.htm"})
        ASSERT_TRUE(QFile::copy(CartellaProgramma() + QLatin1String(F), Cartella.filePath(QLatin1String(F))));
    // With ExePath on the temporary folder, the dialog's constructor is expected to throw EKoError
    // whose message names the page that is not there.
    ExePath = ConSeparatore(Cartella.path());
    try {
        TFrmDlContributoUnif K(Currency(), QLatin1Char('D'), nullptr);
        ADD_FAILURE() << "the calculator opened";
    } catch (const EKoError &E) {
        EXPECT_TRUE(E.Messaggio().contains(QStringLiteral("ContribUnif_Penale.htm"))) << E.what();
    }
    // Cleared so later tests do not look for pages in the temporary folder, which is deleted when
    // Cartella goes out of scope.
    ExePath.clear();
}

// The sizes the pages give in points, in the order they appear.
QList<qreal> Punti(QTextBrowser *B)
{
    // Only fragments whose format sets a point size explicitly are collected. Text that inherits
    // the default font adds nothing, so both lists line up by the sizes the pages state.
    QList<qreal> R;
    for (QTextBlock Bl = B->document()->begin(); Bl.isValid(); Bl = Bl.next())
        for (auto It = Bl.begin(); !It.atEnd(); ++It)
            if (It.fragment().charFormat().hasProperty(QTextFormat::FontPointSize))
                R << It.fragment().charFormat().fontPointSize();
    return R;
}

TEST_F(ContribUnif, LePagineCresconoColRapportoDellaFinestra)
{
    // The ratio is saved and put back before any assertion, so a failing check cannot leave
    // RapportoRes at 150:100 for later tests.
    const TRapportoRes Prima = RapportoRes;
    TFrmDlContributoUnif K100(Currency(), QLatin1Char('D'), nullptr);
    RapportoRes = {150, 100};
    TFrmDlContributoUnif K150(Currency(), QLatin1Char('D'), nullptr);
    RapportoRes = Prima;
    // The comparison expects every stated size of the second dialog to be 1,5 times that of the
    // first. A 10-point size, for example, must become 15. This assumes the first dialog was built
    // with unscaled sizes.
    const QList<qreal> A = Punti(K100.wbEsenzioni), B = Punti(K150.wbEsenzioni);
    ASSERT_FALSE(A.isEmpty());
    ASSERT_EQ(A.size(), B.size());
    for (int i = 0; i < A.size(); ++i)
        EXPECT_DOUBLE_EQ(B[i], A[i] * 1.5) << i;
}

// ---------------------------------------------------------------- from the page

TEST_F(ContribUnif, DallaPaginaConLaTastiera)
{
    // A value of 3.000 lies between 1.100 and 5.200, so the second band is preselected.
    NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
    gNIRValoreControversia = Currency::FromInt(3000);
    TPagina P(nullptr);
    Mostra(P, [&] {
        // SulCalcolo is called before Premi, so its steps run on the calculator that the button
        // then opens.
        SulCalcolo([&](TFrmDlContributoUnif &K) {
            EXPECT_EQ(K.tbpContribUni->currentIndex(), 0);
            EXPECT_FALSE(K.btConferma->isVisible());
            Alt(&K, 's');
            ASSERT_TRUE(TabFino(K.grCNU));
            QTest::keyClick(K.grCNU, Qt::Key_Down);   // the second kind: half the band
            EXPECT_EQ(K.lbDes->text(), GlobContribUnif[1].Descrizione);
            EXPECT_EQ(K.grCNS->Row(), 2);   // 3.000 euro: the second band
            EXPECT_EQ(K.grCNS->Cells(2, 2), QStringLiteral("49,00"));
            ASSERT_TRUE(TabFino(K.grCNS));
            // Down moves from the second band to the third. Its amount of 237, halved for this
            // kind, is what reaches the page.
            QTest::keyClick(K.grCNS, Qt::Key_Down);
            Premi(K.btConferma);
        });
        Premi(P.btContribUni);
        // Currency raw units are ten-thousandths of a euro, so 118,50 is 1185000.
        EXPECT_EQ(P.edImportoContribUni->NVal(), Currency::FromRaw(1185000));   // 237 / 2
        EXPECT_EQ(P.rgContribUni->NVal(), cuVersato);
        EXPECT_EQ(P.focusWidget(), P.edImportoContribUni);
        P.QDialog::done(-1);
    });
}

TEST_F(ContribUnif, UnoScaglioneDiIntestazioneNonSiSceglie)
{
    NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
    // With no value, row 8, a heading, is preselected. Confirming on it shows a message, keeps the
    // calculator open and puts the focus back on the bands grid. Down then picks row 9, worth 518.
    gNIRValoreControversia = Currency();   // no value: the heading of the indeterminate bands
    TPagina P(nullptr);
    Mostra(P, [&] {
        SulCalcolo([&](TFrmDlContributoUnif &K) {
            Alt(&K, 's');
            EXPECT_EQ(K.grCNS->Row(), 8);
            Premi(K.btConferma);
            EXPECT_TRUE(K.isVisible());
            EXPECT_EQ(Utente.Testi(),
                      QStringList{QStringLiteral("Specificare uno degli scaglioni sottoelencati")});
            EXPECT_EQ(QApplication::focusWidget(), K.grCNS);
            QTest::keyClick(K.grCNS, Qt::Key_Down);   // processi civili in genere
            Premi(K.btConferma);
        });
        Premi(P.btContribUni);
        EXPECT_EQ(P.edImportoContribUni->NVal(), Currency::FromInt(518));
        P.QDialog::done(-1);
    });
}

TEST_F(ContribUnif, EsenteDalCalcoloSecondoIlRegistro)
{
    struct Caso {
        const char *Sistema;
        int Tipo;
        int TipoAtteso;
    };
    const Caso Casi[] = {{"SICC", cuVersato, cuEsenteArt32}, {"GDP", cuNonVersato, cuEsente}};
    for (const Caso &C : Casi) {
        NotaDate(QString::fromLatin1(C.Sistema), QStringLiteral("I"));
        // The starting option differs by register, and the amount of 43 is set so the check can
        // show the exemption clears it. From tab 1, "Ese&nte" gives cuEsenteArt32 under SICC and
        // cuEsente under GDP.
        gNIRContribUni.Tipo = C.Tipo;
        gNIRContribUni.Importo = Currency::FromInt(43);
        TPagina P(nullptr);
        Mostra(P, [&] {
            SulCalcolo([&](TFrmDlContributoUnif &K) {
                Alt(&K, 'e');
                EXPECT_EQ(K.btConferma->text(), QStringLiteral("Ese&nte"));
                Premi(K.btConferma);
            });
            Premi(P.btContribUni);
            EXPECT_EQ(P.rgContribUni->NVal(), C.TipoAtteso) << C.Sistema;
            EXPECT_TRUE(P.edImportoContribUni->NVal().IsZero()) << C.Sistema;
            // An exemption leaves the amount box at zero and disabled.
            EXPECT_FALSE(P.edImportoContribUni->isEnabled()) << C.Sistema;
            P.QDialog::done(-1);
        });
    }
}

TEST_F(ContribUnif, ClicSulLinkDiUnImporto)
{
    NotaDate(QStringLiteral("GDP"), QStringLiteral("I"));
    TPagina P(nullptr);
    Mostra(P, [&] {
        ASSERT_EQ(P.rgContribUni->NVal(), cuEsente);
        SulCalcolo([&](TFrmDlContributoUnif &K) {
            const QPoint Punto = PosizioneLink(K.wbAltro, QStringLiteral("NERVA98"));
            ASSERT_GE(Punto.x(), 0);
            // The click goes to the viewport, which receives the mouse events, at the link
            // position found above. The assertion before it stops the test if the link was not
            // found.
            QTest::mouseClick(K.wbAltro->viewport(), Qt::LeftButton, {}, Punto);
        });
        Premi(P.btContribUni);
        EXPECT_EQ(P.edImportoContribUni->NVal(), Currency::FromInt(98));
        EXPECT_EQ(P.rgContribUni->NVal(), cuVersato);
        EXPECT_TRUE(P.edImportoContribUni->isEnabled());
        P.QDialog::done(-1);
    });
}

// ---------------------------------------------------------------- amounts by keyboard

// What a screen reader reads of the item of L that has the focus.
QString LettoDalFuoco(QListWidget *L, QAccessible::Text Cosa)
{
    // Either interface may be missing, and then the result is an empty string rather than a null
    // dereference.
    QAccessibleInterface *I = QAccessible::queryAccessibleInterface(L);
    QAccessibleInterface *F = I ? I->focusChild() : nullptr;
    return F ? F->text(Cosa) : QString();
}

// The amount links of a page are the items of its list, each with what it stands
// for: the band or kind of its table row, or the sentence before it.
TEST_F(ContribUnif, GliImportiDellaPaginaInUnaLista)
{
    TFrmDlContributoUnif K(Currency(), QLatin1Char('D'), nullptr);
    struct Caso {
        QListWidget *Lista;
        int Riga;
        const char *Voce;
        const char *Link;
    };
    // Items carry their link under Qt::UserRole as a QUrl. One link can stand behind several
    // items: rows 0 and 9 both lead to NERVA43, each for a different band or sentence.
    const Caso Casi[] = {
        {K.lsImportiAltro, 0, "fino a euro 1.100,00: euro 43,00", "NERVA43"},
        {K.lsImportiAltro, 3, "oltre euro 26.000,00 e fino a euro 52.000,00: euro 518,00", "NERVA518"},
        {K.lsImportiAltro, 5, "oltre euro 260.000,00 e fino a euro 520.000,00: euro 1.214,00", "NERVA1214"},
        {K.lsImportiAltro, 9, "Separazione consensuale e divorzio congiunto: euro 43,00", "NERVA43"},
        {K.lsImportiAltro, 18,
         "Accertamento dello stato di cittadinanza, per ciascun ricorrente: euro 600,00", "NERVA600"},
        {K.lsImportiRicorsi, 4,
         "Per le controversie di previdenza e assistenza obbligatorie della parte non esente "
         "l'importo è fisso: euro 43,00",
         "NERVA43"},
    };
    EXPECT_EQ(K.lsImportiAltro->count(), 19);   // every link of the page, none twice
    EXPECT_EQ(K.lsImportiRicorsi->count(), 5);
    for (const Caso &C : Casi) {
        QListWidgetItem *I = C.Lista->item(C.Riga);
        ASSERT_NE(I, nullptr) << C.Voce;
        EXPECT_EQ(I->text(), QString::fromUtf8(C.Voce)) << C.Riga;
        EXPECT_EQ(I->data(Qt::UserRole).toUrl(), QUrl(QString::fromLatin1(C.Link))) << C.Voce;
    }
    // Only the two pages with amounts have a list.
    EXPECT_EQ(K.findChildren<QListWidget *>().size(), 2);
}

// The path the ear took: a Tab from the page (whose links the keyboard no longer
// reaches, silent as they were), Enter on the page chooses nothing; in the list
// each item says its band, its amount and what Enter does, and Enter takes it.
TEST_F(ContribUnif, ImportoSceltoConLaTastieraDallaLista)
{
    TFrmDlContributoUnif K(Currency(), QLatin1Char('D'), nullptr);
    const int R = Mostra(K, [&] {
        // The page has the focus when the dialog opens, and Return there must neither close the
        // dialog nor set a result.
        ASSERT_EQ(QApplication::focusWidget(), K.wbAltro);
        QTest::keyClick(K.wbAltro, Qt::Key_Return);
        EXPECT_TRUE(K.isVisible());
        EXPECT_TRUE(K.Risultato.isEmpty());
        QTest::keyClick(K.wbAltro, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), K.lsImportiAltro);
        EXPECT_EQ(LettoDalFuoco(K.lsImportiAltro, QAccessible::Name),
                  QStringLiteral("fino a euro 1.100,00: euro 43,00"));
        // Three presses of Down move from item 0 to item 3, the band from 26.000 to 52.000.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(K.lsImportiAltro, Qt::Key_Down);
        EXPECT_EQ(LettoDalFuoco(K.lsImportiAltro, QAccessible::Name),
                  QStringLiteral("oltre euro 26.000,00 e fino a euro 52.000,00: euro 518,00"));
        EXPECT_EQ(LettoDalFuoco(K.lsImportiAltro, QAccessible::Description),
                  QStringLiteral("Invio riporta 518,00 nella nota"));
        EXPECT_TRUE(K.isVisible());   // moving is not choosing
        // Only this Return chooses. It accepts the dialog with "518,00" and no exemption.
        QTest::keyClick(K.lsImportiAltro, Qt::Key_Return);
    });
    EXPECT_EQ(R, QDialog::Accepted);
    EXPECT_EQ(K.Risultato, QStringLiteral("518,00"));
    EXPECT_FALSE(K.Esente);
}

// The amount of an item reaches the page by Alt+I and Enter, or by a double
// click, and the focus comes back to the amount box, which reads it.
TEST_F(ContribUnif, DallaListaAllaPagina)
{
    // Each pass builds its own note and page, once by keyboard and once by double click.
    for (const bool DoppioClic : {false, true}) {
        NotaDate(QStringLiteral("SICC"), QStringLiteral("C"));
        // A value of 30.000 would fall in the fourth band, yet item 1 brings 98. The amount comes
        // from the item chosen, not from the value of the case.
        gNIRValoreControversia = Currency::FromInt(30000);
        TPagina P(nullptr);
        Mostra(P, [&] {
            SulCalcolo([&](TFrmDlContributoUnif &K) {
                if (DoppioClic) {
                    QListWidgetItem *I = K.lsImportiAltro->item(1);
                    const QPoint Punto = K.lsImportiAltro->visualItemRect(I).center();
                    // A double click, as the platform delivers it: a click first.
                    QTest::mouseClick(K.lsImportiAltro->viewport(), Qt::LeftButton, {}, Punto);
                    QTest::mouseDClick(K.lsImportiAltro->viewport(), Qt::LeftButton, {}, Punto);
                    // The double click already chose the item, so the keyboard steps are skipped.
                    return;
                }
                Alt(&K, 'i');
                ASSERT_EQ(QApplication::focusWidget(), K.lsImportiAltro);
                QTest::keyClick(K.lsImportiAltro, Qt::Key_Down);
                QTest::keyClick(K.lsImportiAltro, Qt::Key_Enter);
            });
            Premi(P.btContribUni);
            // The same three outcomes are expected whichever way the item was taken: the amount
            // 98, the option cuVersato, and the focus on the amount box.
            EXPECT_EQ(P.edImportoContribUni->NVal(), Currency::FromInt(98)) << DoppioClic;
            EXPECT_EQ(P.rgContribUni->NVal(), cuVersato) << DoppioClic;
            EXPECT_EQ(P.focusWidget(), P.edImportoContribUni) << DoppioClic;
            P.QDialog::done(-1);
        });
    }
}

}   // namespace
