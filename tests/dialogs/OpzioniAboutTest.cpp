/*
 * Checks the options dialog and the about box. Each Opzioni test points the global StartIniFile at
 * a file in a temporary folder and fixes DpiSchermo before building the dialog, which reads Zoom
 * from that file when constructed, so Scrivi must run before construction too. The dialog is then
 * confirmed with a real mouse click, and the test reads the file back and checks the restart
 * notice collected by Utente. The about test points ExePath at a fixed folder and checks the shown
 * texts and the document the licence button asks to open.
 */
#include "Src/refdata/AppLibAvvio.h"
#include "Src/app/FormDlAbout.h"
#include "Src/app/FormDlOptions.h"
#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoLabel.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The exact notice the user gets after confirming, even when nothing changed.
const QString AvvisoRiavvio = QStringLiteral(
    "Per poter rendere effettive le eventuali modifiche delle impostazioni è necessario "
    "uscire da Nerva nir e poi rientrare.");

class Opzioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        PrimaIni = StartIniFile;
        // The file does not exist until Scrivi or a confirmation creates it; TearDown restores the
        // previous path.
        StartIniFile = Dir.filePath(QStringLiteral("Dazavuzi.ini"));
        // At 96 the zoom list is usable; a test that sets another value sees it disabled.
        TFrmDlOptions::DpiSchermo = 96;
    }
    void TearDown() override
    {
        StartIniFile = PrimaIni;
        TFrmDlOptions::DpiSchermo = 0;
    }
    void Scrivi(const QString &Testo)
    {
        QFile F(StartIniFile);
        // WriteOnly empties any earlier content, so the file holds only Testo.
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Testo.toUtf8());
    }
    // Confirms the dialog with the mouse, as the user does.
    void Conferma(TFrmDlOptions &D)
    {
        D.show();
        QApplication::setActiveWindow(&D);
        // A mouse click reaches the button only in a shown, active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&D));
        QTest::mouseClick(D.btConferma, Qt::LeftButton);
    }
    QTemporaryDir Dir;
    QString PrimaIni;
    TInterazioneTest Utente;
};

TEST_F(Opzioni, ConfermareSenzaCambiareScriveComunqueEAvvisa)
{
    Scrivi(QStringLiteral("[ParametriGenerali]\nZoom=150\nNoOpenSave=S\n"));
    TFrmDlOptions D;
    // NVal is the list position: 150 is index 2, 200 is index 4, and 120 gives -1.
    EXPECT_EQ(D.edZoom->NVal(), 2);
    EXPECT_EQ(D.ZoomCorrente(), 150);
    Conferma(D);
    EXPECT_EQ(D.result(), QDialog::Accepted);
    EXPECT_EQ(Utente.Testi(), QStringList{AvvisoRiavvio});
    EXPECT_EQ(IniLeggiIntero(StartIniFile, "ParametriGenerali", "Zoom", 0), 150);
    // The other setting stays where it was.
    EXPECT_EQ(IniLeggiStringa(StartIniFile, "ParametriGenerali", "NoOpenSave"), QStringLiteral("S"));
}

TEST_F(Opzioni, FileMancanteVale100EConfermandoSiCrea)
{
    TFrmDlOptions D;
    EXPECT_EQ(D.edZoom->TVal(), QStringLiteral("100"));
    Conferma(D);
    EXPECT_TRUE(QFile::exists(StartIniFile));
    EXPECT_EQ(IniLeggiIntero(StartIniFile, "ParametriGenerali", "Zoom", 0), 100);
}

TEST_F(Opzioni, ZoomFuoriListaNonSelezionaNullaESiRiscriveUguale)
{
    Scrivi(QStringLiteral("[ParametriGenerali]\nZoom=120\n"));
    TFrmDlOptions D;
    // 120 matches no entry; the test expects -1 rather than a nearest entry.
    EXPECT_EQ(D.edZoom->NVal(), -1);
    Conferma(D);
    EXPECT_EQ(IniLeggiIntero(StartIniFile, "ParametriGenerali", "Zoom", 0), 120);
}

TEST_F(Opzioni, FuoriDai96PuntiLaListaESpentaESiRiscriveIlValore)
{
    // Set after SetUp, so only this test runs at 120; TearDown still resets it.
    TFrmDlOptions::DpiSchermo = 120;
    Scrivi(QStringLiteral("[ParametriGenerali]\nZoom=200\n"));
    TFrmDlOptions D;
    EXPECT_FALSE(D.edZoom->isEnabled());
    Conferma(D);
    EXPECT_EQ(IniLeggiIntero(StartIniFile, "ParametriGenerali", "Zoom", 0), 200);
}

TEST_F(Opzioni, LaSceltaSiVedeSulDialogoStesso)
{
    TFrmDlOptions D;
    // Base is the font size at the starting zoom of 100, as no file exists.
    const qreal Base = D.font().pointSizeF();
    D.edZoom->setCurrentIndex(2);   // 150: scaled by 300/200
    EXPECT_EQ(D.ZoomCorrente(), 150);
    EXPECT_NEAR(D.font().pointSizeF(), Base * 1.5, 0.01);
    // The controls grow with the window, once.
    EXPECT_NEAR(D.lbZoom->font().pointSizeF(), Base * 1.5, 0.01);
    D.edZoom->setCurrentIndex(4);   // 200: back by 200/300, then by 2/1
    EXPECT_EQ(D.ZoomCorrente(), 200);
    // Sizes scale from the current ones, not from Base: Base × 1.5 × 200/300 × 2 = Base × 2.
    EXPECT_NEAR(D.font().pointSizeF(), Base * 2, 0.01);
    EXPECT_NEAR(D.lbZoom->font().pointSizeF(), Base * 2, 0.01);
    Conferma(D);
    EXPECT_EQ(IniLeggiIntero(StartIniFile, "ParametriGenerali", "Zoom", 0), 200);
}

TEST(About, VersioneContattiELicenza)
{
    TInterazioneTest Utente;
    const QString PrimaExe = ExePath;
    // The licence path is built from this folder: /opt/nerva/ plus licenza.pdf.
    ExePath = QStringLiteral("/opt/nerva/");
    TFrmDlAbout D;
    D.show();
    QApplication::setActiveWindow(&D);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&D));
    EXPECT_EQ(D.windowTitle(), QStringLiteral("Informazioni su Nerva nir"));
    EXPECT_EQ(D.lbVersione->text(), QStringLiteral("Nerva nir - Versione 1.3.6"));
    EXPECT_TRUE(D.lbVersione->font().bold());
    EXPECT_TRUE(D.lbVersione->font().underline());
    // What the program is, its licence, where its data come from and where to
    // report a problem; no invented address, e-mail or web site.
    const QString Contatti = D.lbContatti->text();
    // Each phrase must appear; a missing one is named in the failure output.
    for (const char *Detto :
         {"Nerva nir 1.3.6", "GNU GPL versione 3 o successiva", "codice-fiscale-js (CC BY-SA 4.0)",
          "Ministero della Giustizia", "DPR 115/2002", "Segnalazione dei problemi"})
        EXPECT_TRUE(Contatti.contains(QString::fromUtf8(Detto))) << Detto;
    for (const char *Inventato : {"@", "www.", "http", "Via ", "S.r.l."})
        EXPECT_FALSE(Contatti.contains(QString::fromUtf8(Inventato))) << Inventato;
    // The box has a single visible button, btAnnulla, labelled &Ok.
    EXPECT_FALSE(D.btConferma->isVisible());
    EXPECT_EQ(D.btAnnulla->text(), QStringLiteral("&Ok"));

    QTest::mouseClick(D.btLicenza, Qt::LeftButton);
    EXPECT_EQ(Utente.DocumentiAperti, QStringList{"/opt/nerva/licenza.pdf"});
    EXPECT_TRUE(D.isVisible());   // the box stays open
    QTest::mouseClick(D.btAnnulla, Qt::LeftButton);
    EXPECT_FALSE(D.isVisible());
    // Closing through btAnnulla gives Rejected, not Accepted.
    EXPECT_EQ(D.result(), QDialog::Rejected);
    ExePath = PrimaExe;
}

}   // namespace
