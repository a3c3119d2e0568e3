// The register page: what it shows of the note, its one rule, the office chosen
// through the picker from the keyboard, and what it commits.
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Guida.h"
#include "Src/pages/RicercaAlbero.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoTreeViewXML.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RiaperturaNota.h"
#include "tests/support/NotaDiProva.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Loads the office table from the test data before each test and clears it after, so the next
// fixture does not see it.
class SelezioneSistema : public TPaginaCausa {
protected:
    void SetUp() override
    {
        TPaginaCausa::SetUp();
        RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    }
    void TearDown() override
    {
        GlobUffGiud.clear();
        TPaginaCausa::TearDown();
    }
    // Sets the note's office to the Rome tribunal, code and upper-case name as the note stores
    // them.
    static void UfficioDiRoma()
    {
        gNIRCodUfficio = QStringLiteral("0580910098");
        gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    }
};

TEST_F(SelezioneSistema, ShowsTheRegisterAndOfficeOfTheNote)
{
    // Voce is the radio expected checked: an empty register falls back to 0, and the index order
    // is SICC, SIL, SIVG, SIEC, APC, GDP as the arrow test confirms; a reopened note disables the
    // group.
    const struct {
        const char *Sistema;
        bool Riaperta;
        int Voce;
        bool Abilitato;
    } Casi[] = {{"", false, 0, true},
                {"SIL", false, 1, true},
                {"GDP", false, 5, true},
                {"SIEC", true, 3, false},   // a reopened note keeps its register
                {"APC", true, 4, false}};
    for (const auto &C : Casi) {
        gNIRSistema = QString::fromUtf8(C.Sistema);
        gNIRLettoXmlSave = C.Riaperta;
        UfficioDiRoma();
        TFrmDlNIRSelezioneSistema P(nullptr);
        EXPECT_EQ(P.rgTipoSistema->NVal(), C.Voce) << C.Sistema;
        EXPECT_EQ(P.rgTipoSistema->isEnabled(), C.Abilitato) << C.Sistema;
        EXPECT_EQ(P.edUfficio->TVal(), "TRIBUNALE ORDINARIO DI ROMA");
        // The captions as shown: each holds its register's Alt letter.
        QStringList Voci = P.rgTipoSistema->Items();
        // The '&' of each caption is removed so the comparison does not depend on which letter is
        // the accelerator.
        for (QString &V : Voci)
            V.remove(u'&');
        EXPECT_EQ(Voci,
                  (QStringList{"Nota di iscrizione a Ruolo Generale degli Affari Civili (causa ordinaria)",
                               "Nota di iscrizione a Ruolo Generale del Diritto del Lavoro",
                               "Nota di iscrizione a Ruolo Generale della Volontaria Giurisdizione",
                               "Nota di iscrizione a Ruolo Generale delle Esecuzioni Mobiliari e Immobiliari",
                               "Nota di iscrizione a Ruolo Generale delle Procedure Concorsuali",
                               "Nota di iscrizione a Ruolo Giudici Di Pace"}));
    }
}

TEST_F(SelezioneSistema, AReopenedNoteOfAnOfficeNotInTheTableShowsItsCode)
{
    // A note saved for an office the table no longer holds (or a user's office
    // since removed), reopened as the wizard reopens it.
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Base = Dir.path() + QStringLiteral("/Causa");
    // A typical SICC note is saved beside an ini naming an office code that is not in Uffici.txt,
    // then reopened and adopted into the globals as the wizard does.
    const QByteArray Xml = GetTestoFinaleNota(NotaSICCTipica());
    ScriviInfoExtra(Base + QStringLiteral(".ini"), {QStringLiteral("SICC"), QStringLiteral("0580910099")});
    PulisciNIR();
    const TRiaperturaNIR R = RiapriNotaNIR(Base, Xml);
    ASSERT_TRUE(R.Letto);
    AdottaNotaRiaperta(R);

    TFrmDlNIRSelezioneSistema P(nullptr);
    bool Detto = false;
    // the page goes on with it, and the note keeps the code
    EXPECT_EQ(Mostra(P,
                     [&] {
                         // The warning must be visible, and also set as the box's accessible
                         // description so assistive tools announce it.
                         Detto = P.lbUfficioAssente->isVisible()
                             && P.lbUfficioAssente->text() == u"ufficio non presente nella tabella"
                             && P.edUfficio->accessibleDescription() == P.lbUfficioAssente->text();
                         // Return on the focused widget triggers Avanti, which accepts despite the
                         // unknown office.
                         QTest::keyClick(Fuoco(), Qt::Key_Return);
                     }),
              int(QDialog::Accepted));
    EXPECT_EQ(P.edUfficio->TVal(), QStringLiteral("0580910099"));
    EXPECT_TRUE(Detto);
    EXPECT_EQ(gNIRCodUfficio, QStringLiteral("0580910099"));

    // an office chosen from the picker: its name, and nothing said
    AlProssimo<TFrmDlXMLUffGiud>([](TFrmDlXMLUffGiud *D) {
        SelezionaNodo(D->treeUffici, D->NodoUfficio(QStringLiteral("0580910098")));
        QTest::keyClick(D->treeUffici, Qt::Key_Return);
    });
    // Called directly after queuing the picker actions; the picker confirms the Rome tribunal,
    // which replaces the unknown code and hides the warning.
    P.btUfficiClick();
    EXPECT_EQ(P.edUfficio->TVal(), QStringLiteral("TRIBUNALE ORDINARIO DI ROMA"));
    EXPECT_TRUE(P.lbUfficioAssente->isHidden());
    EXPECT_TRUE(P.edUfficio->accessibleDescription().isEmpty());
}

TEST_F(SelezioneSistema, AvantiWithoutAnOfficeSaysSoOnce)
{
    TFrmDlNIRSelezioneSistema P(nullptr);
    bool Aperta = false;
    Mostra(P, [&] {
        EXPECT_FALSE(P.btIndietro->isVisible());   // the first page
        // Return triggers Avanti; with no office it is refused once, the focus goes to edUfficio,
        // and nothing is committed: gNIRSistema stays empty and gNIRFirstPage stays true.
        QTest::keyClick(Fuoco(), Qt::Key_Return);
        Aperta = P.isVisible();
        EXPECT_EQ(Fuoco(), P.edUfficio);
        P.QDialog::done(-1);
    });
    EXPECT_TRUE(Aperta);
    EXPECT_EQ(Utente.Testi(), QStringList{"L'ufficio è un campo obbligatorio"});
    EXPECT_TRUE(gNIRSistema.isEmpty());
    EXPECT_TRUE(gNIRFirstPage);
}

TEST_F(SelezioneSistema, TheRegisterChosenWithTheArrowsIsCommittedAndThenFixed)
{
    const struct {
        int Giu;
        const char *Sistema;
    } Casi[] = {{0, "SICC"}, {1, "SIL"}, {2, "SIVG"}, {3, "SIEC"}, {4, "APC"}, {5, "GDP"}};
    for (const auto &C : Casi) {
        PulisciNIR();
        UfficioDiRoma();
        TFrmDlNIRSelezioneSistema P(nullptr);
        const int R = Mostra(P, [&] {
            // The page opens with the focus on the first radio; Down moves the check within the
            // group.
            EXPECT_EQ(Fuoco(), P.rgTipoSistema->Bottone(0));
            for (int I = 0; I < C.Giu; ++I)
                QTest::keyClick(Fuoco(), Qt::Key_Down);
            QTest::keyClick(Fuoco(), Qt::Key_Return);
        });
        // Return accepts because an office is set, and the checked radio's register is committed.
        EXPECT_EQ(R, QDialog::Accepted);
        EXPECT_EQ(gNIRSistema, C.Sistema);
        EXPECT_FALSE(gNIRFirstPage);
        // Back on the page later in the run: the register shows but cannot change.
        EXPECT_FALSE(P.rgTipoSistema->isEnabled());
        EXPECT_EQ(P.rgTipoSistema->NVal(), C.Giu);
    }
}

TEST_F(SelezioneSistema, TabOrder)
{
    UfficioDiRoma();
    TFrmDlNIRSelezioneSistema P(nullptr);
    Mostra(P, [&] {
        // Only radio 0, the checked one here, is a Tab stop; the group's other buttons are
        // skipped.
        QList<QWidget *> Visti;
        for (int I = 0; I < 5; ++I) {
            Visti << Fuoco();
            QTest::keyClick(Fuoco(), Qt::Key_Tab);
        }
        EXPECT_EQ(Visti,
                  (QList<QWidget *>{P.rgTipoSistema->Bottone(0), P.edUfficio, P.btUffici, P.btConferma,
                                    P.btAnnulla}));
        P.QDialog::done(-1);
    });
}

// The office is chosen from the keyboard: Alt+U to the box, Space opens the picker,
// the search finds the office, Alt+C confirms.
TEST_F(SelezioneSistema, OfficeFromThePickerAndTheRegisterOfAJusticeOfThePeace)
{
    // Voce is the radio expected after the choice: a Giudice di Pace office moves a new note to
    // GDP (5), a tribunal leaves SIL at 1, and a reopened SICC note stays at 0 whatever the
    // office.
    const struct {
        const char *Sistema;
        bool Riaperta;
        const char *Cerca;
        const char *Codice;
        const char *Des;
        int Voce;
    } Casi[] = {
        {"", false, "giudice di pace di roma", "0580910156", "Giudice di Pace di Roma", 5},
        {"SIL", false, "tribunale ordinario di roma", "0580910098", "Tribunale Ordinario di Roma", 1},
        // a reopened note keeps its register whatever the office
        {"SICC", true, "giudice di pace di roma", "0580910156", "Giudice di Pace di Roma", 0},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Cerca);
        PulisciNIR();
        gNIRSistema = QString::fromUtf8(C.Sistema);
        gNIRLettoXmlSave = C.Riaperta;
        TFrmDlNIRSelezioneSistema P(nullptr);
        Mostra(P, [&] {
            AlProssimo<TFrmDlXMLUffGiud>([&](TFrmDlXMLUffGiud *D) {
                // PulisciNIR left no office on the note, so the picker opens with nothing
                // selected.
                EXPECT_EQ(Selezionato(D->treeUffici), nullptr);
                QTest::keyClick(D, Qt::Key_R, Qt::AltModifier);
                QTest::keyClicks(D->edCerca, QString::fromUtf8(C.Cerca));
                QTest::keyClick(D->edCerca, Qt::Key_Return);
                Premi(D->btConferma);
            });
            // Alt+U focuses edUfficio and Space there opens the picker, whose queued actions
            // search and confirm.
            QTest::keyClick(&P, Qt::Key_U, Qt::AltModifier);
            EXPECT_EQ(Fuoco(), P.edUfficio);
            QTest::keyClick(P.edUfficio, Qt::Key_Space);
            // Closed without Avanti: the office and the register change come from the picker's
            // choice alone.
            P.QDialog::done(-1);
        });
        EXPECT_EQ(gNIRCodUfficio, C.Codice);
        EXPECT_EQ(gNIRDesUfficioParte1, C.Des);
        // The note stores the name as chosen in gNIRDesUfficioParte1 and its upper-case form in
        // gNIRDesUfficio, with an empty second part.
        EXPECT_EQ(gNIRDesUfficio, QString::fromUtf8(C.Des).toUpper());
        EXPECT_EQ(gNIRDesUfficioParte2, "");
        EXPECT_EQ(P.edUfficio->TVal(), QString::fromUtf8(C.Des).toUpper());
        EXPECT_EQ(P.rgTipoSistema->NVal(), C.Voce);
    }
}

TEST_F(SelezioneSistema, ThePickerOpensOnTheOfficeOfTheNoteAndCancelChangesNothing)
{
    UfficioDiRoma();
    TFrmDlNIRSelezioneSistema P(nullptr);
    QString Aperto;
    Mostra(P, [&] {
        AlProssimo<TFrmDlXMLUffGiud>([&](TFrmDlXMLUffGiud *D) {
            // Read while the picker is open: it must start on the note's office; the Down then
            // moves the selection before Escape discards it.
            Aperto = Testo(Selezionato(D->treeUffici));
            QTest::keyClick(D->treeUffici, Qt::Key_Down);
            QTest::keyClick(D, Qt::Key_Escape);
        });
        // Space on btUffici opens the same picker the box does.
        QTest::keyClick(P.btUffici, Qt::Key_Space);   // the picture button, reached with Tab
        P.QDialog::done(-1);
    });
    EXPECT_EQ(Aperto, "Tribunale Ordinario di Roma");
    EXPECT_EQ(gNIRCodUfficio, "0580910098");
    EXPECT_EQ(P.edUfficio->TVal(), "TRIBUNALE ORDINARIO DI ROMA");
}

}   // namespace
