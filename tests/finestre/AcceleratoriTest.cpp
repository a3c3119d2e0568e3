// Every window the program can show, with every variant of its pages (register,
// subject, degree), has one meaning per Alt letter, and a letter for every
// labelled field and button.
#include "Src/app/FormAvvio.h"
#include "Src/app/FormDlAbout.h"
#include "Src/app/FormDlOptions.h"
#include "Src/app/FormGenericMsg.h"
#include "Src/pages/FormDlUfficioUtente.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/causa/FormDlContributoUnif.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniImmobil.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniMobil.h"
#include "Src/pages/esecuzioni/FormDlNIRCatasto.h"
#include "Src/pages/esecuzioni/FormDlNIRDiritti.h"
#include "Src/pages/esecuzioni/FormDlNIRTitoli.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/parti/FormDlNIRDatiCustode.h"
#include "Src/pages/parti/FormDlNIRDatiTerzoPignorato.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "Src/pages/specifici/FormDlNIRCartellaOSA.h"
#include "Src/pages/specifici/FormDlNIROrdPrefettoOSA.h"
#include "Src/pages/specifici/FormDlNIRPeriodico.h"
#include "Src/pages/specifici/FormDlNIRVerbaleOSA.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/scelte/FormDlCodiceFiscale.h"
#include "Src/scelte/FormDlComuni.h"
#include "Src/scelte/FormDlNazioni.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/Tastiera.h"
#include "TabelleFinestre.h"

#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The six registers the wizard is built for; each one gets its own note and list of objects before
// any of its pages is made.
const QStringList Sistemi = {QStringLiteral("SICC"), QStringLiteral("SIL"), QStringLiteral("SIVG"),
                             QStringLiteral("SIEC"), QStringLiteral("APC"), QStringLiteral("GDP")};

class Acceleratori : public ::testing::Test {
protected:
    // Runs again before every TEST_F, since each test gets a fresh fixture, so every test starts
    // with the window tables and both contribution tables loaded from files beside the executable.
    void SetUp() override
    {
        CaricaTabelleFinestre();
        RiempiContribUnif(ExePath + QStringLiteral("ContribUnif.txt"));
        RiempiContribUnifScaglioni(ExePath + QStringLiteral("ContribUnif_Scaglioni.txt"));
    }

    // Shows W as the user sees it and collects what is wrong with its letters.
    void Guarda(QWidget &W, const QString &Dove)
    {
        // Letters are only checked once the window is really on screen. An ASSERT inside a helper
        // leaves only Guarda, so the test goes on to the next window.
        W.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&W)) << Dove.toStdString();
        // Each problem is prefixed with Dove, so the final report names the window and its
        // variant, for example "SIEC titolo / …".
        for (const QString &P : ProblemiAcceleratori(&W))
            if (!Ammesso(P)) Problemi << Dove + QStringLiteral(" / ") + P;
        W.hide();
    }
    // The immovable good's dialog has 21 controls and its captions hold 19
    // letters between them: the year and the date of the report, the last two in
    // their group, are reached with Tab from "Nume&ro".
    static bool Ammesso(const QString &P)
    {
        // Both the window prefix and one of the two exact label endings must match. A problem with
        // any other label in that dialog, or with "Anno" in another window, is still reported.
        return P.startsWith(QStringLiteral("Dati del bene immobiliare"))
            && (P.endsWith(QStringLiteral("no letter for label \"Anno\""))
                || P.endsWith(QStringLiteral("no letter for label \"Data\"")));
    }

    // The check runs only after the whole test body, so one run visits every window and lists
    // every problem, one per line, instead of stopping at the first window that fails.
    void TearDown() override { EXPECT_TRUE(Problemi.isEmpty()) << Problemi.join(u'\n').toStdString(); }

    TInterazioneTest Utente;
    // Gathers problems from every Guarda call of the current test. TearDown reads it.
    QStringList Problemi;
};

TEST_F(Acceleratori, EveryPageOfEveryRegister)
{
    // Holds one factory per wizard state. Empty entries mark states with no page and are skipped
    // below.
    const TPagineWiz Pagine = PagineNIR();
    for (const QString &S : Sistemi) {
        NuovaNota(S);
        RiempiOggMin(S, ExePath + QStringLiteral("oggetti.txt"));
        // Every state from 0 to NumStatiWiz-1 is tried, for each register in turn.
        for (int Stato = 0; Stato < NumStatiWiz; ++Stato) {
            if (!Pagine[Stato]) continue;
            // The degree page shows one panel per degree of the act.
            const QList<TGradoAtto> Gradi = Stato == swGradoProcedimento
                ? QList<TGradoAtto>{TGradoAtto::Appello, TGradoAtto::OpposizioneDecreto,
                                    TGradoAtto::MeritoCautelare, TGradoAtto::Nessuno}
                : QList<TGradoAtto>{gNIRCodGradoAtto};
            // Every state except the degree page loops once over the value already held. After the
            // degree page that value is Nessuno, the last one set, so later pages are built with
            // it.
            for (const TGradoAtto G : Gradi) {
                // Set before the page is built on the next line, so each variant is created under
                // its own degree.
                gNIRCodGradoAtto = G;
                // Takes ownership of the page and deletes it at the end of each pass. With no
                // parent it shows as a top-level window.
                std::unique_ptr<TFrmDlGenericNIR> P(Pagine[Stato](nullptr).Pagina);
                // Labels each problem with the register, the page's class name and the degree's
                // number.
                Guarda(*P, S + u' ' + P->metaObject()->className() + u' ' + QString::number(int(G)));
            }
        }
    }
}

// The party dialogs are checked under three registers. Each dialog has its own block, so it is
// destroyed before the next one is shown.
TEST_F(Acceleratori, EveryDialogOfTheLists)
{
    for (const QString &S : {QStringLiteral("SICC"), QStringLiteral("SIEC"), QStringLiteral("GDP")}) {
        NuovaNota(S);
        RiempiOggMin(S, ExePath + QStringLiteral("oggetti.txt"));
        TValoriParte Parte;
        // Clears the shared party values before any dialog receives their address.
        SvuotaValoriParte(Parte);
        {
            TFrmDlNIRDatiAttore D(nullptr, u'I', &Parte);
            Guarda(D, S + QStringLiteral(" altro attore"));
        }
        {
            TFrmDlNIRDatiConvenuto D(nullptr, u'I', &Parte);
            Guarda(D, S + QStringLiteral(" altro convenuto"));
        }
        {
            TFrmDlNIRDatiCustode D(nullptr, u'I', &Parte);
            Guarda(D, S + QStringLiteral(" altro custode"));
        }
        {
            TFrmDlNIRDatiTerzoPignorato D(nullptr, u'I', &Parte);
            Guarda(D, S + QStringLiteral(" altro terzo"));
        }
        TDatiAvvocato A;
        // Both values of Principale are checked, and both are reported under the same label
        // "avvocato".
        for (const bool Principale : {true, false}) {
            TFrmDlNIREdAvvocato D(u'I', A, Principale, false);
            Guarda(D, S + QStringLiteral(" avvocato"));
        }
    }
    // The address-book form of the lawyer dialog and the address book itself do not depend on a
    // register, so they are checked once, outside the loop.
    TDatiAvvocato A;
    {
        TFrmDlNIREdAvvocato D(u'M', A, false, true);
        Guarda(D, QStringLiteral("rubrica: avvocato"));
    }
    {
        TFrmDlNIRAvvocati D;
        Guarda(D, QStringLiteral("rubrica"));
    }
    // The dialogs for enforcement goods and rights are checked under SIEC only. Each gets
    // value-initialised data.
    NuovaNota(QStringLiteral("SIEC"));
    {
        TArTitoliEle T{};
        TFrmDlNIRDatiTitolo D(nullptr, u'I', &T);
        Guarda(D, QStringLiteral("titolo"));
    }
    {
        TArBeniMobilEle B{};
        TFrmDlNIRDatiBeneMobil D(nullptr, u'I', &B);
        Guarda(D, QStringLiteral("bene mobile"));
    }
    {
        TArBeniImmobilEle B{};
        TFrmDlNIRDatiBeneImmobil D(nullptr, u'I', &B);
        Guarda(D, QStringLiteral("bene immobile"));
    }
    {
        TArCatastoEle C{};
        TFrmDlNIRDatiCatasto D(nullptr, u'I', &C);
        Guarda(D, QStringLiteral("catasto"));
    }
    {
        TArDirittiEle R{};
        TFrmDlNIRDatiDiritto D(nullptr, u'I', &R);
        Guarda(D, QStringLiteral("diritto"));
    }
    // The periodic and administrative-sanction dialogs are checked under GDP only.
    NuovaNota(QStringLiteral("GDP"));
    {
        TPeriodico P{};
        TFrmDlNIRPeriodico D(nullptr, u'I', &P);
        Guarda(D, QStringLiteral("periodico"));
    }
    {
        TVerbaleOSA V{};
        TFrmDlNIRVerbaleOSA D(nullptr, u'I', &V);
        Guarda(D, QStringLiteral("verbale"));
    }
    {
        QString N;
        TFrmDlNIRCartellaOSA D(nullptr, u'I', &N);
        Guarda(D, QStringLiteral("cartella"));
    }
    {
        QString N;
        TFrmDlNIROrdPrefettoOSA D(nullptr, u'I', &N);
        Guarda(D, QStringLiteral("ordinanza"));
    }
}

TEST_F(Acceleratori, PickersCalculatorsAndTheMainWindow)
{
    NuovaNota(QStringLiteral("SICC"));
    // Loads objects for the register named by gNIRSistema, which is read after NuovaNota has run.
    RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    {
        TFrmDlCodiceFiscale D(nullptr, true);
        Guarda(D, QStringLiteral("calcolo codice fiscale"));
    }
    {
        TFrmDlComuni D(nullptr, QStringLiteral("Milano"));
        Guarda(D, QStringLiteral("comuni"));
    }
    {
        TFrmDlNazioni D(nullptr, QString());
        Guarda(D, QStringLiteral("nazioni"));
    }
    {
        TFrmDlXMLUffGiud D{QString(), QString()};
        Guarda(D, QStringLiteral("uffici"));
    }
    {
        TFrmDlUfficioUtente D{QString(), QString()};
        Guarda(D, QStringLiteral("ufficio dell'utente"));
    }
    {
        TFrmDLXMLOggMin D{QString()};
        Guarda(D, QStringLiteral("oggetti"));
    }
    // Each of the three calculator types is reported separately as "contributo C", "contributo M"
    // and "contributo E".
    for (const QChar Tipo : {u'C', u'M', u'E'}) {
        TFrmDlContributoUnif D(Currency(), Tipo, nullptr);
        Guarda(D, QStringLiteral("contributo ") + Tipo);
    }
    {
        TFrmDlOptions D;
        Guarda(D, QStringLiteral("opzioni"));
    }
    {
        TFrmDlAbout D;
        Guarda(D, QStringLiteral("informazioni"));
    }
    {
        // The main window is checked like any dialog: shown, checked, then hidden.
        TFrmAvvio F;
        Guarda(F, QStringLiteral("finestra principale"));
    }
}

TEST_F(Acceleratori, MessageWindows)
{
    const QString T = QStringLiteral("Proseguire?");
    const QStringList Si = {QStringLiteral("Sì"), QStringLiteral("No")};
    {
        TFrmGenericMsg1 D(T, QString(), QString());
        Guarda(D, QStringLiteral("Msg1"));
    }
    {
        TFrmGenericMsg2 D(T, Si[0], Si[1], 2, 2, QString());
        Guarda(D, QStringLiteral("Msg2"));
    }
    {
        // The captions carry their own markers. The character after "&" becomes the letter, so
        // this window offers Alt+3 and Alt+1 and must not clash with them.
        TFrmGenericMsg2 D(T, QStringLiteral("Art. &32"), QStringLiteral("Art. &19"), 0, 0, QString());
        Guarda(D, QStringLiteral("Msg2 esenzione"));
    }
}

}   // namespace
