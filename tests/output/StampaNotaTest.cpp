// The print pipeline on a private home and temporary folder.
#include "tests/support/LettoreBarcode.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"
#include "tests/support/InterazioneTest.h"

#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoXmlLib.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Attenzione = QStringLiteral("ATTENZIONE");

QByteArray Leggi(const QString &FileName)
{
    QFile F(FileName);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Every file below Cartella, as paths relative to it, sorted.
QStringList FileSotto(const QString &Cartella)
{
    QStringList L;
    QDirIterator It(Cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (It.hasNext())
        L << QDir(Cartella).relativeFilePath(It.next());
    L.sort();
    return L;
}

class StampaNota : public ::testing::Test {
protected:
    QTemporaryDir Casa, Tmp, Programma;
    QByteArray VecchiaCasa, VecchioTmp;
    TInterazioneTest Utente;
    TOpzioniStampa Opzioni;

    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid() && Tmp.isValid() && Programma.isValid());
        VecchiaCasa = qgetenv("HOME");
        VecchioTmp = qgetenv("TMPDIR");
        qputenv("HOME", Casa.path().toLocal8Bit());
        qputenv("TMPDIR", Tmp.path().toLocal8Bit());
        ScriviImmaginiCheckBox(Programma.path());
        Opzioni.CartellaImmagini = Programma.path();
        QDir(Casa.path()).mkpath(QStringLiteral("Documenti/Dazavuzi/Note"));
    }
    void TearDown() override
    {
        qputenv("HOME", VecchiaCasa);
        qputenv("TMPDIR", VecchioTmp);
        PulisciNIR();
    }
    QString NoteBase(const QString &Nome) const
    {
        return Casa.path() + QStringLiteral("/Documenti/Dazavuzi/Note/") + Nome;
    }
    QString CartellaTmp(int N) const
    {
        return Tmp.path() + QStringLiteral("/KoTmpNerva/tmp%1/").arg(N, 4, 10, QLatin1Char('0'));
    }
    QStringList Avvisi() const
    {
        QStringList L;
        for (const TMessaggioRegistrato &M : Utente.Messaggi)
            L << M.Testo;
        return L;
    }
};

TEST_F(StampaNota, SavesTheNoteAndPrintsItsPagesAndBarcodes)
{
    const TRecordNota P = NotaSICCTipica();
    const QString Base = NoteBase(QStringLiteral("Causa Niccolò"));
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);

    ASSERT_TRUE(E.Completata) << Avvisi().join(u'\n').toStdString();
    EXPECT_TRUE(Utente.Messaggi.isEmpty()) << Avvisi().join(u'\n').toStdString();
    EXPECT_EQ(Utente.Clessidre, (QList<bool>{true, false}));

    // the saved note is the final text, and pugixml reads it
    const QByteArray Salvato = Leggi(Base + QStringLiteral(".xml"));
    EXPECT_EQ(Salvato, E.TestoXML);
    EXPECT_TRUE(Salvato.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<"));
    EXPECT_FALSE(Salvato.contains('\r'));
    EXPECT_TRUE(Salvato.contains("NICCOL\xd2"));   // ISO-8859-1, one byte
    pugi::xml_document Doc;
    EXPECT_TRUE(Doc.load_buffer(Salvato.constData(), Salvato.size()));

    QSettings Info(Base + QStringLiteral(".ini"), QSettings::IniFormat);
    EXPECT_EQ(Info.value(QStringLiteral("InfoExtra/Sistema")).toString(), QStringLiteral("SICC"));
    EXPECT_EQ(Info.value(QStringLiteral("InfoExtra/Ufficio")).toString(), QStringLiteral("0580910098"));

    // the print's folder: pictures, three images, two pages
    EXPECT_EQ(E.Cartella, CartellaTmp(1));
    ASSERT_GT(Salvato.size(), 1000);
    ASSERT_LE(Salvato.size(), 1500);
    EXPECT_EQ(E.NumImmagini, 3);
    EXPECT_TRUE(E.Prefisso.startsWith(QStringLiteral("DAZAVUZI")));
    EXPECT_GT(E.Prefisso.size(), 8);
    QStringList Attesi = {QStringLiteral("DAZAVUZI.html"), QStringLiteral("DAZAVUZI_PDF417.html"),
                          QStringLiteral("ckd.gif"), QStringLiteral("unckd.gif")};
    for (int N = 1; N <= 3; ++N)
        Attesi << E.Prefisso + QString::number(N) + QStringLiteral(".bmp");
    Attesi.sort();
    EXPECT_EQ(FileSotto(E.Cartella), Attesi);
    EXPECT_EQ(Leggi(E.Cartella + QStringLiteral("ckd.gif")),
              Leggi(Programma.path() + QStringLiteral("/ckd.gif")));

    // every image decodes to its piece, and the pieces are the saved note
    QByteArray Uniti;
    for (int N = 1; N <= 3; ++N) {
        const QList<QByteArray> Letti = LeggiPDF417DaFile(E.Cartella + E.Prefisso + QString::number(N)
                                                          + QStringLiteral(".bmp"));
        ASSERT_EQ(Letti.size(), 1) << "image " << N;
        EXPECT_EQ(Letti.first().size(), N < 3 ? 500 : Salvato.size() - 1000);
        Uniti += Letti.first();
    }
    EXPECT_EQ(Uniti, Salvato);

    // the barcode page shows the three images one under the other, captioned
    const QString Pagina = QString::fromLatin1(Leggi(E.Cartella + QStringLiteral("DAZAVUZI_PDF417.html")));
    for (int N = 1; N <= 3; ++N)
        EXPECT_TRUE(Pagina.contains(
            QStringLiteral("<tr ALIGN=CENTER><td><IMG alt=\"\" src=\"%1%2.bmp\"><BR/><B> n.%2</B></td></tr>")
                .arg(E.Prefisso)
                .arg(N)));
    EXPECT_TRUE(Pagina.endsWith(QStringLiteral(
        "</TABLE><br><tr><td colspan=4><FONT face=Arial size=1>versione software 3.4.0</font></TD></TR>")));
    const QString Semplice = QString::fromLatin1(Leggi(E.Cartella + QStringLiteral("DAZAVUZI.html")));
    EXPECT_TRUE(
        Semplice.endsWith(QStringLiteral("<BR><BR><FONT face=Arial size=1>versione software 3.4.0</font>")));
    EXPECT_FALSE(Semplice.contains(QStringLiteral(".bmp")));

    // the browser gets the barcode page
    EXPECT_EQ(Utente.DocumentiAperti, QStringList{E.Cartella + QStringLiteral("DAZAVUZI_PDF417.html")});
}

TEST_F(StampaNota, EachPrintGetsANewNumberedFolder)
{
    const TRecordNota P = NotaSICCTipica();
    QDir().mkpath(CartellaTmp(2));   // a folder left by an earlier run
    const TEsitoStampa Primo = EseguiStampaNIR(P, QString(), Opzioni);
    const TEsitoStampa Secondo = EseguiStampaNIR(P, QString(), Opzioni);
    EXPECT_EQ(Primo.Cartella, CartellaTmp(1));
    EXPECT_EQ(Secondo.Cartella, CartellaTmp(3));
    EXPECT_TRUE(QFileInfo::exists(Primo.Cartella + QStringLiteral("DAZAVUZI_PDF417.html")));
    EXPECT_TRUE(QFileInfo::exists(Secondo.Cartella + QStringLiteral("DAZAVUZI_PDF417.html")));
}

TEST_F(StampaNota, PlainPrintOpensThePlainPage)
{
    const TRecordNota P = NotaSICCTipica();
    gNIRTipoStampa = 1;
    const TEsitoStampa E = EseguiStampaNIR(P, QString(), Opzioni);
    EXPECT_EQ(Utente.DocumentiAperti, QStringList{E.Cartella + QStringLiteral("DAZAVUZI.html")});
}

TEST_F(StampaNota, AReopenedNoteIsSavedBackInPlace)
{
    const QString Base = NoteBase(QStringLiteral("Rossi"));
    SaveXmlNirToFile("<vecchia/>", Base + QStringLiteral(".xml"));
    SalvaInfoNotaNIR(Base + QStringLiteral(".ini"), QStringLiteral("GDP"), QStringLiteral("VECCHIO"));

    const TRecordNota P = NotaSICCTipica();
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);
    ASSERT_TRUE(E.Completata);
    EXPECT_EQ(Leggi(Base + QStringLiteral(".xml")), E.TestoXML);
    QSettings Info(Base + QStringLiteral(".ini"), QSettings::IniFormat);
    EXPECT_EQ(Info.value(QStringLiteral("InfoExtra/Sistema")).toString(), QStringLiteral("SICC"));
    EXPECT_EQ(Info.value(QStringLiteral("InfoExtra/Ufficio")).toString(), QStringLiteral("0580910098"));
    EXPECT_EQ(FileSotto(QFileInfo(Base).path()),
              (QStringList{QStringLiteral("Rossi.ini"), QStringLiteral("Rossi.xml")}));
}

TEST_F(StampaNota, WithoutANoteNameNothingIsWrittenOutsideTheTemporaryFolder)
{
    // What the wizard hands over when saving is disabled.
    const TRecordNota P = NotaSICCTipica();
    const QStringList CasaPrima = FileSotto(Casa.path());
    const TEsitoStampa E = EseguiStampaNIR(P, QString(), Opzioni);
    ASSERT_TRUE(E.Completata);
    EXPECT_EQ(FileSotto(Casa.path()), CasaPrima);
    for (const QString &F : FileSotto(Tmp.path()))
        EXPECT_TRUE(F.startsWith(QStringLiteral("KoTmpNerva/tmp0001/"))) << F.toStdString();
}

TEST_F(StampaNota, WithSavingDisabledNoNoteIsSavedEvenWhenNamed)
{
    const TRecordNota P = NotaSICCTipica();
    gNoOpenSave = true;
    const TEsitoStampa E = EseguiStampaNIR(P, NoteBase(QStringLiteral("Nome")), Opzioni);
    gNoOpenSave = false;
    ASSERT_TRUE(E.Completata);
    EXPECT_EQ(FileSotto(Casa.path()), QStringList());
    EXPECT_EQ(FileSotto(Tmp.path()).size(), 7);   // pictures, three images, two pages
}

TEST_F(StampaNota, AFailingBarcodeStillLeavesTheSavedNote)
{
    const TRecordNota P = NotaSICCTipica();
    gNIRNoDithering = false;   // a format the writer does not produce
    const QString Base = NoteBase(QStringLiteral("Bianchi"));
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);

    EXPECT_FALSE(E.Completata);
    EXPECT_EQ(Leggi(Base + QStringLiteral(".xml")), E.TestoXML);
    EXPECT_TRUE(QFileInfo::exists(Base + QStringLiteral(".ini")));
    ASSERT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_EQ(Utente.Messaggi.first().Testo, QStringLiteral("formato immagine non gestito"));
    EXPECT_EQ(Utente.Messaggi.first().Titolo, Attenzione);
    EXPECT_EQ(Utente.Messaggi.first().Bottoni, QStringList{QStringLiteral("Ok")});
    // no page, no browser; the pictures copied before stay
    EXPECT_EQ(FileSotto(E.Cartella), (QStringList{QStringLiteral("ckd.gif"), QStringLiteral("unckd.gif")}));
    EXPECT_TRUE(Utente.DocumentiAperti.isEmpty());
}

TEST_F(StampaNota, MissingPicturesAreReportedAndThePrintGoesOn)
{
    const TRecordNota P = NotaSICCTipica();
    QFile::remove(Programma.path() + QStringLiteral("/unckd.gif"));
    const TEsitoStampa E = EseguiStampaNIR(P, QString(), Opzioni);
    EXPECT_TRUE(E.Completata);
    EXPECT_EQ(Avvisi(),
              QStringList{QStringLiteral("Impossibile trovare i file ckd/unckd.gif: la stampa in "
                                         "html non sarà correttamente visualizzata")});
    EXPECT_TRUE(QFileInfo::exists(E.Cartella + QStringLiteral("ckd.gif")));
    EXPECT_FALSE(QFileInfo::exists(E.Cartella + QStringLiteral("unckd.gif")));
    EXPECT_EQ(Utente.DocumentiAperti.size(), 1);
}

TEST_F(StampaNota, NoRegisterNoDocument)
{
    TRecordNota P = NotaSICCTipica();
    gNIRSistema.clear();
    const QString Base = NoteBase(QStringLiteral("Vuota"));
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);
    EXPECT_FALSE(E.Completata);
    // One message says why: no second one about the missing document.
    EXPECT_EQ(Utente.Testi(),
              QStringList{QStringLiteral("Errore: Sistema della Nota di Iscrizione a Ruolo non definito.")});
    EXPECT_FALSE(QFileInfo::exists(Base + QStringLiteral(".xml")));
    EXPECT_FALSE(QFileInfo::exists(Tmp.path() + QStringLiteral("/KoTmpNerva")));
}

TEST_F(StampaNota, ANoteThatCannotBeSavedStopsBeforeTheBarcode)
{
    const TRecordNota P = NotaSICCTipica();
    const QString Base = Casa.path() + QStringLiteral("/non/esiste/Nota");
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);
    EXPECT_FALSE(E.Completata);
    ASSERT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_TRUE(Utente.Messaggi.first().Testo.startsWith(QStringLiteral("Impossibile scrivere il file \"")))
        << Utente.Messaggi.first().Testo.toStdString();
    EXPECT_EQ(Utente.Clessidre, (QList<bool>{true, false}));
    EXPECT_FALSE(QFileInfo::exists(Tmp.path() + QStringLiteral("/KoTmpNerva")));
}

TEST_F(StampaNota, ANameTheNoteCannotCarryStopsBeforeAnythingIsWritten)
{
    TRecordNota P = NotaSICCTipica();
    gNIRConvenutoPrinc.Cognome = P.Convenuto->Parte.Cognome = QStringLiteral(
        "ŁUKASIEWICZ");   // not in ISO-8859-1
    const QString Base = NoteBase(QStringLiteral("Polacca"));
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);
    EXPECT_FALSE(E.Completata);
    ASSERT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_FALSE(Utente.Messaggi.first().Testo.isEmpty());
    EXPECT_EQ(Utente.Messaggi.first().Titolo, Attenzione);
    EXPECT_FALSE(QFileInfo::exists(Base + QStringLiteral(".xml")));
    EXPECT_FALSE(QFileInfo::exists(Tmp.path() + QStringLiteral("/KoTmpNerva")));
    EXPECT_EQ(Utente.Clessidre.last(), false);
}

TEST_F(StampaNota, NoFreeNumberedFolderEndsTheRun)
{
    const TRecordNota P = NotaSICCTipica();
    const QString Ko = Tmp.path() + QStringLiteral("/KoTmpNerva/");
    QDir().mkpath(Ko);
    for (int N = 1; N <= 9998; ++N) {
        QFile F(Ko + QStringLiteral("tmp%1").arg(N, 4, 10, QLatin1Char('0')));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    const QString Base = NoteBase(QStringLiteral("Piena"));
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);
    EXPECT_TRUE(E.CartellaNonCreata);
    EXPECT_FALSE(E.Completata);
    EXPECT_EQ(Avvisi(), QStringList{QStringLiteral("Impossibile creare la cartella \"%1\"").arg(Ko)});
    EXPECT_FALSE(Utente.Clessidre.isEmpty());
    EXPECT_FALSE(Utente.Clessidre.last());
    EXPECT_TRUE(QFileInfo::exists(Base + QStringLiteral(".xml")));   // saved before
    EXPECT_TRUE(Utente.DocumentiAperti.isEmpty());
}

TEST_F(StampaNota, AnUncreatableTemporaryFolderIsReported)
{
    const TRecordNota P = NotaSICCTipica();
    // a file where the application's temporary folder should be
    QFile Ostacolo(Tmp.path() + QStringLiteral("/KoTmpNerva"));
    ASSERT_TRUE(Ostacolo.open(QIODevice::WriteOnly));
    Ostacolo.close();
    const TEsitoStampa E = EseguiStampaNIR(P, QString(), Opzioni);
    EXPECT_FALSE(E.Completata);
    EXPECT_EQ(Avvisi(),
              QStringList{QStringLiteral("Impossibile creare la cartella \"%1/KoTmpNerva/\"")
                              .arg(QDir(Tmp.path()).path())});
    EXPECT_EQ(Utente.Clessidre.last(), false);
}

}   // namespace
