// The keyboard in the real windows: an Alt letter no control claims, the arrows in
// the lists, the picker buttons on the way of Tab, a searched node in view, the
// codice fiscale calculator of the lawyer editor, the answer Enter gives to a
// question about a doubtful value; and sizes that show what the boxes and grids
// hold, at zoom 100 and 150.
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoStringGrid.h"
#include "Ctrls/KoTreeView.h"
#include "Src/pages/ListaWizard.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/refdata/CodiceFiscale.h"
#include "Src/scelte/FormDlCodiceFiscale.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/Tastiera.h"
#include "TabelleFinestre.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Tastiera : public ::testing::Test {
protected:
    void SetUp() override
    {
        CaricaTabelleFinestre();
        NuovaNota(QStringLiteral("SICC"));
        gNIRFirstPage = false;
        RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    }
    void TearDown() override { RapportoRes = {1, 1}; }
    static bool Apri(QWidget &W)
    {
        W.show();
        W.activateWindow();
        QApplication::setActiveWindow(&W);
        return QTest::qWaitForWindowActive(&W);
    }
    TInterazioneTest Utente;
};

// "MILANO" and then an Alt letter that no control of the page claims: before, the
// box took the letter ("MILANOP"); now it types nothing, and typing goes on.
TEST_F(Tastiera, AnAltLetterThatMatchesNothingTypesNothing)
{
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    const QStringList Usate = AcceleratoriVisibili(&P);
    char Libera = 0;
    for (char C = 'A'; C <= 'Z' && !Libera; ++C)
        if (!Usate.contains(QString(QChar(C)))) Libera = C;
    ASSERT_NE(Libera, 0);
    P.edComune->setFocus();
    QTest::keyClicks(P.edComune, QStringLiteral("milano"));
    QTest::keyClick(P.edComune, Qt::Key(Libera), Qt::AltModifier);
    QTest::keyClick(P.edComune, Qt::Key(Libera), Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(P.edComune->text(), QStringLiteral("MILANO"));
    QTest::keyClicks(P.edComune, QStringLiteral(" mi"));
    EXPECT_EQ(P.edComune->text(), QStringLiteral("MILANO MI"));
    EXPECT_TRUE(P.edComune->hasFocus());
}

// The nature list: Down opens it, the arrows choose in it, Enter takes the choice.
TEST_F(Tastiera, TheNatureListChoosesWithTheArrows)
{
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_TRUE(QTest::qWaitFor([&] { return P.edNatGiur->hasFocus(); }, 5000))
        << "the page opens on its first field";
    const int Prima = P.edNatGiur->NVal();
    QTest::keyClick(P.edNatGiur, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return P.edNatGiur->view()->isVisible(); }, 5000));
    QTest::keyClick(P.edNatGiur->view(), Qt::Key_Down);
    QTest::keyClick(P.edNatGiur->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !P.edNatGiur->view()->isVisible(); }, 5000));
    EXPECT_EQ(P.edNatGiur->NVal(), Prima + 1);
}

// Every button that opens a picker from a page, in every register and panel,
// comes right after its box with Tab, and the box says which keys open the list.
TEST_F(Tastiera, PickerButtonsFollowTheirBoxes)
{
    const TPagineWiz Pagine = PagineNIR();
    int Visti = 0;
    for (const QString &S : {QStringLiteral("SICC"), QStringLiteral("GDP"), QStringLiteral("SIEC")}) {
        NuovaNota(S);
        gNIRFirstPage = false;
        RiempiOggMin(S, ExePath + QStringLiteral("oggetti.txt"));
        for (const TGradoAtto G : {TGradoAtto::Appello, TGradoAtto::Nessuno}) {
            gNIRCodGradoAtto = G;
            for (int Stato = 0; Stato < NumStatiWiz; ++Stato) {
                if (!Pagine[Stato]) continue;
                std::unique_ptr<TFrmDlGenericNIR> P(Pagine[Stato](nullptr).Pagina);
                ASSERT_TRUE(Apri(*P));
                QList<QStackedWidget *> Pile = P->findChildren<QStackedWidget *>();
                const auto Controlla = [&] {
                    for (TKoSpeedButton *B : P->findChildren<TKoSpeedButton *>()) {
                        if (!B->isVisibleTo(P.get()) || !B->isEnabled()) continue;
                        QWidget *Box = B->previousInFocusChain();
                        while (Box != B && !(Box->focusPolicy() & Qt::TabFocus && Box->isVisibleTo(P.get())))
                            Box = Box->previousInFocusChain();
                        Box->setFocus(Qt::TabFocusReason);
                        QTest::keyClick(Box, Qt::Key_Tab);
                        EXPECT_TRUE(B->hasFocus()) << S.toStdString() << ' ' << P->metaObject()->className()
                                                   << ' ' << B->toolTip().toStdString();
                        EXPECT_TRUE(Box->toolTip().contains(QStringLiteral("F4")))
                            << P->metaObject()->className() << ' ' << B->toolTip().toStdString();
                        ++Visti;
                    }
                };
                Controlla();
                for (QStackedWidget *Pila : Pile) {
                    for (int i = 0; i < Pila->count(); ++i) {
                        Pila->setCurrentIndex(i);
                        Controlla();
                    }
                }
            }
        }
    }
    EXPECT_GE(Visti, 4);
}

// A subject found by the search is shown whole, not under the tree's scroll bar.
TEST_F(Tastiera, ASearchedSubjectIsInView)
{
    ASSERT_FALSE(GlobOggMin.isEmpty());
    for (const TRapportoRes Zoom : {TRapportoRes{1, 1}, TRapportoRes{3, 2}}) {
        RapportoRes = Zoom;
        TFrmDLXMLOggMin D{QString()};
        ASSERT_TRUE(Apri(D));
        for (const qsizetype I : {GlobOggMin.size() - 1, GlobOggMin.size() / 2}) {
            D.edCerca->setFocus();
            D.edCerca->clear();
            QTest::keyClicks(D.edCerca, GlobOggMin[I].DesOggetto.left(40));
            QTest::keyClick(D.edCerca, Qt::Key_Return);
            QTreeWidgetItem *N = D.treeOggMN->currentItem();
            ASSERT_TRUE(N);
            // Its whole height, between the header and the horizontal scroll bar.
            const auto Intera = [&] {
                const QRect R = D.treeOggMN->visualItemRect(N);
                return R.top() >= 0 && R.bottom() < D.treeOggMN->viewport()->height();
            };
            EXPECT_TRUE(QTest::qWaitFor(Intera, 5000)) << Zoom.Num << ' ' << I;
        }
    }
}

// The lawyer editor computes the codice fiscale with the parties' calculator:
// Alt+L opens it with the lawyer's names, and the code comes back into the box.
TEST_F(Tastiera, TheLawyerEditorHasTheCalculator)
{
    const TApriCalcoloCodFisc Prima = TFrmDlNIRDatiParte::ApriCalcoloCodFisc;
    TDatiCalcoloCodFisc Ricevuti;
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = [&](QWidget *, TDatiCalcoloCodFisc &D) {
        Ricevuti = D;
        D.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
        return true;
    };
    TDatiAvvocato A = Avvocato(QStringLiteral("ROSSI"), QString(), QStringLiteral("MARIO"));
    for (const bool Rubrica : {false, true}) {
        Ricevuti = {};
        TFrmDlNIREdAvvocato D(u'I', A, true, Rubrica);
        ASSERT_TRUE(Apri(D));
        PremiAcceleratore(&D, Qt::Key_L);
        EXPECT_EQ(Ricevuti.Cognome, QStringLiteral("ROSSI"));
        EXPECT_EQ(Ricevuti.Nome, QStringLiteral("MARIO"));
        EXPECT_EQ(D.edCodFisc->TVal(), QStringLiteral("RSSMRA80A01H501U"));
        EXPECT_TRUE(D.edCodFisc->hasFocus());
    }
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = Prima;
}

// A question whose "Sì" keeps a doubtful value or drops what was typed has "No" as
// its default and cancel button: Enter and Escape keep the user safe.
TEST_F(Tastiera, EveryDoubtfulYesDefaultsToNo)
{
    const std::pair<const char *, std::function<bool()>> Casi[] = {
        {"codice fiscale", [] { return CheckCodFisc(QStringLiteral("RSSMRA80A01H501X")); }},
        {"partita IVA", [] { return CheckPartIva(QStringLiteral("12345678901")); }},
        {"codice fiscale o partita IVA",
         [] { return CheckCodFiscPartIva(QStringLiteral("RSSMRA80A01H50")); }},
        {"uscita dalla nota",
         [] {
             TFrmDlNIRDatiAttore P(nullptr);
             P.show();
             P.reject();
             return !P.isVisible();
         }},
        {"valori del calcolo cambiati",
         [] {
             TFrmDlCodiceFiscale D(nullptr, true);
             D.Modified = true;
             return D.EsegueTransazione(false);
         }},
    };
    for (const auto &[Nome, Domanda] : Casi) {
        Utente.Pulisci();
        EXPECT_FALSE(Domanda()) << Nome;   // Enter: the default button
        ASSERT_EQ(Utente.Messaggi.size(), 1) << Nome;
        EXPECT_EQ(Utente.Messaggi[0].Bottoni, (QStringList{QStringLiteral("Sì"), QStringLiteral("No")}))
            << Nome;
        EXPECT_EQ(Utente.Messaggi[0].Default, 2) << Nome;
        EXPECT_EQ(Utente.Messaggi[0].Cancel, 2) << Nome;
    }
}

// ------------------------------------------------------------------ sizes

class Dimensioni : public Tastiera, public ::testing::WithParamInterface<TRapportoRes> {
protected:
    void SetUp() override
    {
        Tastiera::SetUp();
        RapportoRes = GetParam();
    }
};

// Sixteen of the widest capitals fit in every codice fiscale box, at any zoom.
TEST_P(Dimensioni, CodiceFiscaleBoxesShowSixteenCharacters)
{
    const QString Codice(16, u'W');
    const auto Entra = [&](QWidget &Finestra, TKoEdit *E, const char *Nome) {
        ASSERT_TRUE(Apri(Finestra)) << Nome;
        const QFontMetrics Fm(E->font());
        // What the box has for text: inside its frame, less the platform's margin.
        const int Spazio = E->contentsRect().width() - E->textMargins().left() - E->textMargins().right() - 4;
        EXPECT_GE(Spazio, Fm.horizontalAdvance(Codice)) << Nome << " zoom " << GetParam().Num;
    };
    {
        TFrmDlNIRDatiAttore P(nullptr);
        Entra(P, P.edCodFisc, "parte");
    }
    {
        TDatiAvvocato A;
        TFrmDlNIREdAvvocato D(u'I', A, true, false);
        Entra(D, D.edCodFisc, "avvocato");
    }
    {
        TFrmDlCodiceFiscale D(nullptr, true);
        Entra(D, D.edCodFiscNew, "calcolo");
    }
}

// A disabled box is painted with the platform's disabled background, not the
// white of a box that can be typed in.
TEST_P(Dimensioni, DisabledBoxesLookDisabled)
{
    TFrmDlCodiceFiscale D(nullptr, true);
    ASSERT_TRUE(Apri(D));
    const auto Fondo = [](TKoEdit *E) {
        const QImage I = E->grab().toImage();
        return I.pixelColor(I.width() - 6, I.height() / 2);   // right of any text
    };
    ASSERT_FALSE(D.edCognome->isEnabled());
    ASSERT_TRUE(D.edLocNascita->isEnabled());
    D.edLocNascita->clearFocus();
    const QColor Spento = QApplication::palette().color(QPalette::Disabled, QPalette::Base);
    const QColor Acceso = QApplication::palette().color(QPalette::Active, QPalette::Base);
    ASSERT_NE(Spento, Acceso) << "the platform draws disabled boxes like the others";
    EXPECT_EQ(Fondo(D.edCognome), Spento);
    EXPECT_EQ(Fondo(D.edLocNascita), Acceso);
}

// The lawyers' grid shows the whole CAP and codice fiscale of a lawyer, and every
// title.
TEST_P(Dimensioni, GridColumnsShowTheirContentAndTitles)
{
    AggiungiAvvocato(QStringLiteral("BIANCHI"));
    gNIRArAvvocati[0].CodiceFiscale = QStringLiteral("BNCLCU80A01H501W");
    TFrmDlNIRDatiAvvocato P(nullptr);
    ASSERT_TRUE(Apri(P));
    TKoStringGrid *G = P.lsAvv->grLista;
    const int Margine = 2 * (G->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, G) + 1);
    for (int c = 0; c < G->columnCount(); ++c) {
        const QString Testo = G->item(0, c) ? G->item(0, c)->text() : QString();
        EXPECT_GE(G->columnWidth(c), G->fontMetrics().horizontalAdvance(Testo) + Margine)
            << Testo.toStdString() << " zoom " << GetParam().Num;
        EXPECT_GE(G->columnWidth(c), G->horizontalHeader()->sectionSizeHint(c))
            << G->horizontalHeaderItem(c)->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, Dimensioni, ::testing::Values(TRapportoRes{1, 1}, TRapportoRes{3, 2}),
                         [](const auto &I) { return I.param.Num == 1 ? "100" : "150"; });

}   // namespace
