/*
 * Drives the main window TFrmAvvio inside a home folder owned by each test. SetUp points HOME at a
 * temporary folder, makes the private folder there, and Impostazioni writes the settings file
 * before the window is built, because the window reads it while being constructed. RegistraAvvii
 * installs, through TFrmAvvio::ImpostaAvviaNota, a launcher that records each request and reports
 * success. TearDown removes that launcher, restores HOME and resets the global RapportoRes, so
 * later tests start from process-wide defaults. The tests cover the caption and globals set at
 * start-up, damaged address books, the NoOpenSave and Zoom settings, the open dialog, the banner
 * links, opening a note from the command line, and the error guard EseguiProtetto.
 */
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/app/FormDlAbout.h"
#include "Src/app/FormAvvio.h"
#include "tests/support/InterazioneTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A home folder of its own for each test, with the settings file the test wants.
class FinestraPrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid());
        Vecchia = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(Casa.path()));
        // The folder start-up is expected to pick when HOME has no Documents folder. Making it in
        // advance lets Impostazioni write into it.
        Privata = Casa.path() + QStringLiteral("/Dazavuzi/");
        QDir().mkpath(Privata);
    }
    void TearDown() override
    {
        // The launcher is static, so a window built by a later test would otherwise still see this
        // test's lambda.
        TFrmAvvio::ImpostaAvviaNota({});
        qputenv("HOME", Vecchia);
        // A Zoom test leaves the ratio scaled, and windows built later size themselves from it.
        RapportoRes = {1, 1};
    }
    void Impostazioni(const QByteArray &Testo)
    {
        QFile F(Privata + QStringLiteral("Dazavuzi.ini"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Testo);
    }
    // One recorded launch: the base path without extension, the XML bytes as read, and the owning
    // widget.
    struct TAvvio {
        QString NoteBase;
        QByteArray NoteXml;
        QWidget *Owner;
    };
    QList<TAvvio> Avvii;
    void RegistraAvvii()
    {
        TFrmAvvio::ImpostaAvviaNota([this](const QString &B, const QByteArray &X, QWidget *O) {
            Avvii.append({B, X, O});
            // Reports the launch as successful to the window.
            return true;
        });
    }
    QTemporaryDir Casa;
    QByteArray Vecchia;
    QString Privata;
};

TEST_F(FinestraPrincipale, AvvioEDidascalia)
{
    TFrmAvvio F;
    EXPECT_TRUE(F.windowTitle().endsWith(QStringLiteral(" 1.3.6")));
    EXPECT_TRUE(F.windowTitle().contains(QStringLiteral("  Nerva nir ")));
    EXPECT_EQ(PrivatePath, Privata);
    EXPECT_EQ(StartIniFile, Privata + QStringLiteral("Dazavuzi.ini"));
    EXPECT_FALSE(QFile::exists(StartIniFile));   // start-up never writes it
    EXPECT_EQ(Oggi, DateTimeToDt(QDate::currentDate()));
    EXPECT_TRUE(SimboloE.isEmpty());
    EXPECT_FALSE(F.mnvcOptions->isVisible());
    // This is the unscaled size at ratio 1/1. At 150% the zoom test expects 1110x672, that is 740
    // and 448 times 1.5.
    EXPECT_EQ(F.centralWidget()->size(), QSize(740, 448));
    // Until a wizard exists the note commands cannot be used, and say why.
    EXPECT_FALSE(F.btNuova->isEnabled());
    EXPECT_FALSE(F.btNuova->toolTip().isEmpty());
    RegistraAvvii();
    // The button follows the launcher as soon as one is set, even on a window that already exists.
    EXPECT_TRUE(F.btNuova->isEnabled());
    // The reference tables beside the program are in memory.
    if (QFile::exists(ExePath + QStringLiteral("Uffici.txt"))) {
        EXPECT_FALSE(GlobUffGiud.isEmpty());
    }
    if (QFile::exists(ExePath + QStringLiteral("Nazioni.txt"))) {
        EXPECT_FALSE(GlobNazioni.isEmpty());
    }
}

TEST_F(FinestraPrincipale, RubricaRottaNonFermaLAvvio)
{
    QFile R(Privata + QStringLiteral("Avvocati.txt"));
    ASSERT_TRUE(R.open(QIODevice::WriteOnly));
    // Bytes that are not an address book at all. Start-up must go on and report nothing.
    R.write("\xff\xfe non una rubrica\n");
    R.close();
    QStringList Errori;
    auto Prima = gMostraErrore;
    // Errors are collected instead of shown, and the previous handler is put back right after
    // construction.
    gMostraErrore = [&Errori](const QString &M) { Errori << M; };
    TFrmAvvio F;
    gMostraErrore = Prima;
    EXPECT_TRUE(Errori.isEmpty()) << Errori.join(u'|').toStdString();
    EXPECT_TRUE(F.windowTitle().endsWith(QStringLiteral(" 1.3.6")));
}

// A book written by hand in the old code page, its second line cut short: the
// program starts, says so naming the line, and every lawyer is there.
TEST_F(FinestraPrincipale, RubricaDanneggiataDettaAllAvvio)
{
    // Builds one fixed-width record from widths of 5, 40, 30, 16, 50, 40, 5, 2 and 260 characters,
    // 448 in all. The surname field spans characters 5 to 44 and the name 45 to 74.
    const auto Riga = [](const QString &Cognome, const QString &Nome) {
        return QStringLiteral("00002") + Cognome.leftJustified(40) + Nome.leftJustified(30)
            + QStringLiteral("RSSNNA70A41H501X").leftJustified(16)
            + QStringLiteral("VIA PO 1").leftJustified(50) + QStringLiteral("ROMA").leftJustified(40)
            + QStringLiteral("00100") + QStringLiteral("RM") + QString(260, u' ');
    };
    // The second record is cut to 120 characters. The cut falls inside the address field, which
    // spans 91 to 140, so the surname and name survive whole. toLatin1 writes the accented letter
    // as one byte that is not valid UTF-8, which starts the encoding message.
    const QString Testo = Riga(QStringLiteral("NICCOLÒ"), QStringLiteral("ANNA")) + QStringLiteral("\r\n")
        + Riga(QStringLiteral("BIANCHI"), QStringLiteral("UGO")).left(120) + QStringLiteral("\r\n")
        + Riga(QStringLiteral("VERDI"), QStringLiteral("LUCA"));
    QFile R(Privata + QStringLiteral("Avvocati.txt"));
    ASSERT_TRUE(R.open(QIODevice::WriteOnly));
    R.write(Testo.toLatin1());
    R.close();
    // Gathers what the window tells the user; Testi returns those texts.
    TInterazioneTest Utente;
    TFrmAvvio F;
    const QString Detto = Utente.Testi().join(u'|');
    EXPECT_TRUE(Detto.contains(QStringLiteral("non è scritto in UTF-8"))) << Detto.toStdString();
    EXPECT_TRUE(Detto.contains(QStringLiteral("(la riga 2)"))) << Detto.toStdString();
    ASSERT_EQ(GlobAvvocati.size(), 3);
    EXPECT_EQ(GlobAvvocati[0].Cognome, QStringLiteral("NICCOLÒ"));
    EXPECT_EQ(GlobAvvocati[1].Cognome, QStringLiteral("BIANCHI"));
    EXPECT_EQ(GlobAvvocati[1].Nome, QStringLiteral("UGO"));
    EXPECT_EQ(GlobAvvocati[2].Cognome, QStringLiteral("VERDI"));
    EXPECT_EQ(GlobAvvocati[2].Provincia, QStringLiteral("RM"));
    // The book is global and outlives the window, so it is emptied for later tests.
    GlobAvvocati.clear();
}

TEST_F(FinestraPrincipale, InformazioniDalMenu)
{
    TFrmAvvio F;
    F.show();
    QString Classe;
    // trigger below blocks in the about box's modal loop. The zero-delay timer fires inside that
    // loop, records the box's class and closes it, which lets trigger return.
    QTimer::singleShot(0, [&Classe] {
        QWidget *W = QApplication::activeModalWidget();
        ASSERT_TRUE(W);
        Classe = QString::fromLatin1(W->metaObject()->className());
        W->close();
    });
    F.mnvcHelpAbout->trigger();
    EXPECT_EQ(Classe, QStringLiteral("TFrmDlAbout"));
}

TEST_F(FinestraPrincipale, NoOpenSaveSoloConS)
{
    const std::pair<const char *, bool> Casi[] = {
        {"S", true},
        {"s", false},
        {"SI", false},
        {"", false},
    };
    // Each pass rewrites the same file and builds a new window. Only the exact value "S" sets the
    // flag and hides btApri, and btNuova stays visible in every case.
    for (const auto &[Valore, Nascosto] : Casi) {
        Impostazioni(QByteArray("[ParametriGenerali]\nNoOpenSave=") + Valore + "\n");
        TFrmAvvio F;
        EXPECT_EQ(gNoOpenSave, Nascosto) << Valore;
        EXPECT_EQ(F.btApri->isHidden(), Nascosto) << Valore;
        EXPECT_FALSE(F.btNuova->isHidden()) << Valore;
    }
}

TEST_F(FinestraPrincipale, ZoomScalaLaFinestra)
{
    // The offscreen screen is at 96 dots per inch: the zoom applies.
    Impostazioni("[ParametriGenerali]\nZoom=150\n");
    TFrmAvvio F;
    EXPECT_EQ(RapportoRes.Num, 300);
    EXPECT_EQ(RapportoRes.Den, 200);
    // Every size scales by 1.5: 740x448 becomes 1110x672.
    EXPECT_EQ(F.centralWidget()->size(), QSize(1110, 672));
    EXPECT_EQ(F.btNuova->geometry(), QRect(651, 270, 233, 98));
}

TEST_F(FinestraPrincipale, NuovaEApriPassanoDalWizard)
{
    RegistraAvvii();
    TInterazioneTest I;
    TFrmAvvio F;
    QTest::mouseClick(F.btNuova, Qt::LeftButton);
    ASSERT_EQ(Avvii.size(), 1);
    // Nuova starts a note with an empty base and empty XML, owned by the main window.
    EXPECT_TRUE(Avvii[0].NoteBase.isEmpty());
    EXPECT_TRUE(Avvii[0].NoteXml.isEmpty());
    EXPECT_EQ(Avvii[0].Owner, &F);

    // Cancelled dialog: nothing happens.
    QTest::mouseClick(F.btApri, Qt::LeftButton);
    // TInterazioneTest has no file queued, so the open dialog answers as cancelled.
    EXPECT_EQ(Avvii.size(), 1);

    // A note of another folder: its own path, its bytes untouched.
    QTemporaryDir Altrove;
    const QString Nota = Altrove.filePath(QStringLiteral("Rossi c. Bianchi.xml"));
    QFile X(Nota);
    ASSERT_TRUE(X.open(QIODevice::WriteOnly));
    X.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<NIR>\xe0</NIR>\n");
    X.close();
    // Queues the path that the next open dialog will return.
    I.FileDaAprire << Nota;
    QTest::mouseClick(F.btApri, Qt::LeftButton);
    ASSERT_EQ(Avvii.size(), 2);
    // The base is the file's own path without ".xml", not a path in the private folder.
    EXPECT_EQ(Avvii[1].NoteBase, Altrove.filePath(QStringLiteral("Rossi c. Bianchi")));
    EXPECT_EQ(Avvii[1].NoteXml,
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<NIR>\xe0</NIR>\n"));
}

// Records where the open dialog starts and what it offers; the user cancels.
class TDialogoRegistrato final : public TKoInterazione {
public:
    // The constructor installs this object and keeps the previous interaction, and the destructor
    // puts it back. The swap therefore lasts exactly as long as the object.
    TDialogoRegistrato() { Prima = ImpostaInterazione(this); }
    ~TDialogoRegistrato() override { ImpostaInterazione(Prima); }
    // Always answers with the default button D.
    int Messaggio(const QString &, const QStringList &, int D, int, const QString &) override { return D; }
    void MessaggioSemplice(const QString &) override { }
    void Clessidra(bool) override { }
    // Records the starting folder and filter, and returns an empty path, so every dialog counts as
    // cancelled.
    QString ApriFile(const QString &, const QString &C, const QString &F) override
    {
        Cartelle << C;
        Filtro = F;
        return {};
    }
    void ApriDocumento(const QString &) override { }
    QStringList Cartelle;
    QString Filtro;

private:
    TKoInterazione *Prima = nullptr;
};

TEST_F(FinestraPrincipale, DialogoApreNelleNote)
{
    RegistraAvvii();
    TDialogoRegistrato D;
    TFrmAvvio F;
    QTest::mouseClick(F.btApri, Qt::LeftButton);
    // The open dialog starts in the private folder until a "Note" folder exists beneath it, and
    // from then on it starts in that folder.
    QDir().mkpath(Privata + QStringLiteral("Note"));
    QTest::mouseClick(F.btApri, Qt::LeftButton);
    EXPECT_EQ(D.Cartelle, (QStringList{Privata, Privata + QStringLiteral("Note")}));
    EXPECT_TRUE(D.Filtro.contains(QStringLiteral("*.xml")));
    EXPECT_TRUE(Avvii.isEmpty());
}

TEST_F(FinestraPrincipale, ImmaginiApronoISiti)
{
    TInterazioneTest I;
    TFrmAvvio F;
    QTest::mouseClick(F.ImageBanner1, Qt::LeftButton);
    QTest::mouseClick(F.ImageBanner2, Qt::LeftButton);
    QTest::mouseClick(F.ImageKo, Qt::LeftButton);
    // The maker's logo is only a picture: the maker has no web site.
    EXPECT_EQ(I.DocumentiAperti, (QStringList{UrlBanner1, UrlBanner2}));
    // The two banners show a pointing hand, and ImageKo does not, since a click on it opens
    // nothing.
    EXPECT_EQ(F.ImageBanner1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(F.ImageBanner2->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_NE(F.ImageKo->cursor().shape(), Qt::PointingHandCursor);
}

// "Dazavuzi PATH/NOTE.xml": the note opens as "Apri nota salvata" opens it, and
// is saved back where it is whatever folder the program started in.
TEST_F(FinestraPrincipale, UnaNotaDallaRigaDiComando)
{
    TInterazioneTest I;
    QTemporaryDir Altrove;
    QFile X(Altrove.filePath(QStringLiteral("Rossi.xml")));
    ASSERT_TRUE(X.open(QIODevice::WriteOnly));
    X.write("<IscrizioneNotaRuolo/>");
    X.close();
    const QString Prima = QDir::currentPath();
    // A relative name on the command line must resolve against the current folder, so the test
    // moves into Altrove and restores the old folder at the end.
    QDir::setCurrent(Altrove.path());
    {
        // No wizard in this version: told so, nothing starts.
        TFrmAvvio F;
        F.ApriNotaDaRigaDiComando(QStringLiteral("Rossi.xml"));
        EXPECT_EQ(
            I.Testi(),
            QStringList{QStringLiteral("La compilazione delle note non è disponibile in questa versione.")});
    }
    RegistraAvvii();
    {
        I.Pulisci();
        TFrmAvvio F;
        F.ApriNotaDaRigaDiComando(QStringLiteral("Rossi.xml"));
        ASSERT_EQ(Avvii.size(), 1);
        // The relative name comes back as an absolute base, so the note is saved where it lies.
        EXPECT_EQ(Avvii[0].NoteBase, QDir(Altrove.path()).absoluteFilePath(QStringLiteral("Rossi")));
        EXPECT_EQ(Avvii[0].NoteXml, QByteArray("<IscrizioneNotaRuolo/>"));
        EXPECT_EQ(Avvii[0].Owner, &F);
        EXPECT_TRUE(I.Messaggi.isEmpty());
        // A file that is not there: said, and no empty note takes its name.
        F.ApriNotaDaRigaDiComando(QStringLiteral("Bianchi.xml"));
        EXPECT_EQ(Avvii.size(), 1);
        ASSERT_EQ(I.Messaggi.size(), 1);
        EXPECT_TRUE(I.Messaggi[0].Testo.startsWith(QStringLiteral("File della nota non trovato: ")));
    }
    {
        // Saving and reopening switched off: as the hidden "Apri nota salvata".
        I.Pulisci();
        // NoOpenSave=S refuses the command-line note as well, and Avvii stays at one.
        Impostazioni("[ParametriGenerali]\nNoOpenSave=S\n");
        TFrmAvvio F;
        F.ApriNotaDaRigaDiComando(QStringLiteral("Rossi.xml"));
        EXPECT_EQ(Avvii.size(), 1);
        ASSERT_EQ(I.Messaggi.size(), 1);
        EXPECT_TRUE(
            I.Messaggi[0].Testo.startsWith(QStringLiteral("L'apertura delle note salvate è disattivata")));
    }
    QDir::setCurrent(Prima);
}

TEST_F(FinestraPrincipale, EsciChiude)
{
    TFrmAvvio F;
    F.show();
    // The exit command closes the main window.
    F.mnvcFileEsci->trigger();
    EXPECT_FALSE(F.isVisible());
}

TEST(Errori, MostratiEIlProgrammaVaAvanti)
{
    QStringList Mostrati;
    auto Prima = gMostraErrore;
    gMostraErrore = [&Mostrati](const QString &M) { Mostrati << M; };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // EseguiProtetto catches EKoError, std exceptions and anything else. It shows each message (an
    // empty one for a foreign type), returns false, and clears the override cursor. A body that
    // returns true passes true through.
    EXPECT_FALSE(EseguiProtetto([]() -> bool { throw EKoError(QStringLiteral("Data non valida.")); }));
    EXPECT_FALSE(EseguiProtetto([]() -> bool { throw std::runtime_error("guasto"); }));
    EXPECT_FALSE(EseguiProtetto([]() -> bool { throw 42; }));
    EXPECT_TRUE(EseguiProtetto([] { return true; }));
    EXPECT_EQ(Mostrati,
              (QStringList{QStringLiteral("Data non valida."), QStringLiteral("guasto"), QString()}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    gMostraErrore = Prima;
}

}   // namespace
