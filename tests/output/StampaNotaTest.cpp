// The print pipeline on a private home and print folder.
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

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// This is the title every warning box in these tests is expected to carry.
const QString Attenzione = QStringLiteral("ATTENZIONE");

// Returns an empty array for a missing or unreadable file. Comparing against an absent file
// therefore fails on content instead of throwing.
QByteArray Leggi(const QString &FileName)
{
    QFile F(FileName);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Every file below Cartella, as paths relative to it, sorted.
QStringList FileSotto(const QString &Cartella)
{
    QStringList L;
    // Hidden and System are included so that dotfiles and special files also count as "written".
    QDirIterator It(Cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (It.hasNext())
        L << QDir(Cartella).relativeFilePath(It.next());
    // Sorting makes the comparisons independent of the order the directory iterator returns.
    L.sort();
    return L;
}

// Points HOME, XDG_RUNTIME_DIR and XDG_CACHE_HOME at temporary folders, so the code under test
// saves and prints only inside them. TearDown puts the old values back and calls PulisciNIR.
class StampaNota : public ::testing::Test {
protected:
    // Tmp is the user's runtime folder (XDG_RUNTIME_DIR), Cache his cache folder.
    QTemporaryDir Casa, Tmp, Programma, Cache;
    QByteArray VecchiaCasa, VecchioRuntime, VecchiaCache;
    TInterazioneTest Utente;
    TOpzioniStampa Opzioni;

    void SetUp() override
    {
        ASSERT_TRUE(Casa.isValid() && Tmp.isValid() && Programma.isValid() && Cache.isValid());
        VecchiaCasa = qgetenv("HOME");
        VecchioRuntime = qgetenv("XDG_RUNTIME_DIR");
        VecchiaCache = qgetenv("XDG_CACHE_HOME");
        qputenv("HOME", Casa.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", Tmp.path().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", Cache.path().toLocal8Bit());
        // This puts ckd.gif and unckd.gif in the program folder. The print copies them from there,
        // and individual tests compare or delete them.
        ScriviImmaginiCheckBox(Programma.path());
        Opzioni.CartellaImmagini = Programma.path();
        // The note folder is made in advance so that NoteBase paths can be written to directly.
        QDir(Casa.path()).mkpath(QStringLiteral("Documenti/Dazavuzi/Note"));
    }
    void TearDown() override
    {
        qputenv("HOME", VecchiaCasa);
        qputenv("XDG_RUNTIME_DIR", VecchioRuntime);
        qputenv("XDG_CACHE_HOME", VecchiaCache);
        PulisciNIR();
    }
    QString NoteBase(const QString &Nome) const
    {
        return Casa.path() + QStringLiteral("/Documenti/Dazavuzi/Note/") + Nome;
    }
    // The trailing slash lets tests append file names directly.
    QString CartellaStampe() const { return Tmp.path() + QStringLiteral("/KoTmpNerva/"); }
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
    // The hourglass is turned on once and off once, in that order.
    EXPECT_EQ(Utente.Clessidre, (QList<bool>{true, false}));

    // the saved note is the final text, and pugixml reads it
    const QByteArray Salvato = Leggi(Base + QStringLiteral(".xml"));
    EXPECT_EQ(Salvato, E.TestoXML);
    // The saved note must start with the Latin-1 XML prolog and use LF line ends only.
    EXPECT_TRUE(Salvato.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<"));
    EXPECT_FALSE(Salvato.contains('\r'));
    // The accented letter of the name must be stored as a single Latin-1 byte, not as a two-byte
    // UTF-8 sequence.
    EXPECT_TRUE(Salvato.contains("NICCOL\xd2"));   // ISO-8859-1, one byte
    pugi::xml_document Doc;
    EXPECT_TRUE(Doc.load_buffer(Salvato.constData(), Salvato.size()));

    QSettings Info(Base + QStringLiteral(".ini"), QSettings::IniFormat);
    EXPECT_EQ(Info.value(QStringLiteral("InfoExtra/Sistema")).toString(), QStringLiteral("SICC"));
    EXPECT_EQ(Info.value(QStringLiteral("InfoExtra/Ufficio")).toString(), QStringLiteral("0580910098"));

    // the print's folder: pictures, three images, two pages
    EXPECT_TRUE(E.Cartella.startsWith(CartellaStampe() + QStringLiteral("tmp"))) << E.Cartella.toStdString();
    // The 1000 to 1500 byte window makes the note split into exactly three pieces of at most 500
    // bytes. For example, 1234 bytes gives 500, 500 and 234.
    ASSERT_GT(Salvato.size(), 1000);
    ASSERT_LE(Salvato.size(), 1500);
    EXPECT_EQ(E.NumImmagini, 3);
    EXPECT_TRUE(E.Prefisso.startsWith(QStringLiteral("DAZAVUZI")));
    EXPECT_GT(E.Prefisso.size(), 8);
    // The folder is expected to hold exactly the two pages, the two pictures and three bitmaps
    // named Prefisso1.bmp to Prefisso3.bmp.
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
        // Each bitmap must hold exactly one barcode.
        ASSERT_EQ(Letti.size(), 1) << "image " << N;
        // The first two pieces are 500 bytes and the third is the rest. With a 1234-byte note the
        // third is 234 bytes.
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
    // The barcode page ends with the software version line after the table.
    EXPECT_TRUE(Pagina.endsWith(QStringLiteral(
        "</TABLE><br><tr><td colspan=4><FONT face=Arial size=1>versione software 3.4.0</font></TD></TR>")));
    const QString Semplice = QString::fromLatin1(Leggi(E.Cartella + QStringLiteral("DAZAVUZI.html")));
    EXPECT_TRUE(
        Semplice.endsWith(QStringLiteral("<BR><BR><FONT face=Arial size=1>versione software 3.4.0</font>")));
    // The plain page shows no barcode images.
    EXPECT_FALSE(Semplice.contains(QStringLiteral(".bmp")));

    // the browser gets the barcode page
    EXPECT_EQ(Utente.DocumentiAperti, QStringList{E.Cartella + QStringLiteral("DAZAVUZI_PDF417.html")});
}

TEST_F(StampaNota, EachPrintGetsANewFolder)
{
    const TRecordNota P = NotaSICCTipica();
    const TEsitoStampa Primo = EseguiStampaNIR(P, QString(), Opzioni);
    const TEsitoStampa Secondo = EseguiStampaNIR(P, QString(), Opzioni);
    EXPECT_NE(Primo.Cartella, Secondo.Cartella);
    for (const TEsitoStampa *E : {&Primo, &Secondo}) {
        EXPECT_TRUE(E->Cartella.startsWith(CartellaStampe())) << E->Cartella.toStdString();
        EXPECT_TRUE(QFileInfo::exists(E->Cartella + QStringLiteral("DAZAVUZI_PDF417.html")));
    }
    // The shared print folder must not be readable by group or others.
    EXPECT_EQ(QFileInfo(CartellaStampe()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(StampaNota, TwoUsersPrintEachIntoHisOwnFolder)
{
    // Another account on the same computer: its own runtime folder. The second
    // print does not need, see or touch the first user's folder.
    QTemporaryDir Altro;
    ASSERT_TRUE(Altro.isValid());
    const TRecordNota P = NotaSICCTipica();
    const TEsitoStampa Primo = EseguiStampaNIR(P, QString(), Opzioni);
    // Mode 0 makes any access to the first user's folder fail, so the second print succeeds only
    // if it never touches that folder.
    ASSERT_EQ(::chmod(QFile::encodeName(CartellaStampe()).constData(), 0), 0);
    qputenv("XDG_RUNTIME_DIR", Altro.path().toLocal8Bit());
    const TEsitoStampa Secondo = EseguiStampaNIR(P, QString(), Opzioni);
    ::chmod(QFile::encodeName(CartellaStampe()).constData(), 0700);
    ASSERT_TRUE(Primo.Completata && Secondo.Completata) << Avvisi().join(u'\n').toStdString();
    EXPECT_TRUE(Primo.Cartella.startsWith(CartellaStampe()));
    EXPECT_TRUE(Secondo.Cartella.startsWith(Altro.path() + QStringLiteral("/KoTmpNerva/tmp")));
}

TEST_F(StampaNota, PlainPrintOpensThePlainPage)
{
    const TRecordNota P = NotaSICCTipica();
    gNIRTipoStampa = 1;
    const TEsitoStampa E = EseguiStampaNIR(P, QString(), Opzioni);
    EXPECT_EQ(Utente.DocumentiAperti, QStringList{E.Cartella + QStringLiteral("DAZAVUZI.html")});
}

// An existing note with an old text and old extra info is overwritten in place, with no question
// asked.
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
    // No backup or extra file is left next to the note.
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
        EXPECT_TRUE(F.startsWith(QDir(Tmp.path()).relativeFilePath(E.Cartella))) << F.toStdString();
    EXPECT_EQ(FileSotto(Cache.path()), QStringList());
}

TEST_F(StampaNota, WithSavingDisabledNoNoteIsSavedEvenWhenNamed)
{
    const TRecordNota P = NotaSICCTipica();
    // The flag is reset right after the call so that later tests start with saving enabled.
    gNoOpenSave = true;
    const TEsitoStampa E = EseguiStampaNIR(P, NoteBase(QStringLiteral("Nome")), Opzioni);
    gNoOpenSave = false;
    ASSERT_TRUE(E.Completata);
    EXPECT_EQ(FileSotto(Casa.path()), QStringList());
    // Seven files means two pictures, three bitmaps and two pages.
    EXPECT_EQ(FileSotto(Tmp.path()).size(), 7);   // pictures, three images, two pages
}

TEST_F(StampaNota, AFailingBarcodeStillLeavesTheSavedNote)
{
    const TRecordNota P = NotaSICCTipica();
    // With dithering off, the image writer fails with "formato immagine non gestito". The note is
    // saved before that point and must stay on disk.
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
    // With one picture missing, the print still completes, gives a single warning, and opens its
    // page.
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
    // With no Sistema set, the print stops with one error before the note file or the print folder
    // is created.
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
    // The parent folders do not exist, so writing the note fails before any barcode is made.
    const QString Base = Casa.path() + QStringLiteral("/non/esiste/Nota");
    const TEsitoStampa E = EseguiStampaNIR(P, Base, Opzioni);
    EXPECT_FALSE(E.Completata);
    ASSERT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_TRUE(Utente.Messaggi.first().Testo.startsWith(QStringLiteral("Impossibile scrivere il file \"")))
        << Utente.Messaggi.first().Testo.toStdString();
    EXPECT_EQ(Utente.Clessidre, (QList<bool>{true, false}));
    // the print's folder, made first, does not stay behind empty
    EXPECT_EQ(QDir(CartellaStampe()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(StampaNota, ANameTheNoteCannotCarryStopsBeforeAnythingIsWritten)
{
    TRecordNota P = NotaSICCTipica();
    // Both the global and the record get the name. The only message must come before anything is
    // saved or the print folder is created.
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

// What another account could plant where the print folder goes, before this
// user's first print.
enum class TOstacolo { Collegamento, File, CartellaAltrui };

// Motivo is the reason text expected at the end of the "Impossibile creare la cartella" message.
struct TCasoOstacolo {
    TOstacolo Tipo;
    const char *Motivo;
};

// Each parameter plants one kind of obstacle where KoTmpNerva would go, first in the runtime
// folder and then in the cache folder.
class OstacoloStampa : public StampaNota, public ::testing::WithParamInterface<TCasoOstacolo> {
protected:
    // Any file found here after the print shows it followed the planted link.
    QTemporaryDir Altrove;   // where a link leads: must stay empty

    // Plants the obstacle as Base/KoTmpNerva; false when it cannot be done here.
    bool Pianta(const QString &Base)
    {
        const QString Posto = Base + QStringLiteral("/KoTmpNerva");
        switch (GetParam().Tipo) {
        // A symbolic link that points into Altrove.
        case TOstacolo::Collegamento: return QFile::link(Altrove.path(), Posto);
        case TOstacolo::File: {
            QFile F(Posto);
            // An empty regular file in the folder's place.
            return F.open(QIODevice::WriteOnly);
        }
        case TOstacolo::CartellaAltrui:
            // A folder of another user open to all: only root can make one.
            return ::geteuid() == 0 && QDir().mkdir(Posto)
                && ::chmod(QFile::encodeName(Posto).constData(), 0777) == 0
                && ::chown(QFile::encodeName(Posto).constData(), 54321, 54321) == 0;
        }
        return false;
    }
};

TEST_P(OstacoloStampa, IsNeverUsed)
{
    ASSERT_TRUE(Altrove.isValid());
    // When planting fails the test is skipped. In practice that happens for CartellaAltrui when
    // not running as root.
    if (!Pianta(Tmp.path())) GTEST_SKIP() << "a folder of another user needs root";
    const TRecordNota P = NotaSICCTipica();

    // the runtime folder taken: the print goes to the cache folder
    const TEsitoStampa E = EseguiStampaNIR(P, NoteBase(QStringLiteral("Prima")), Opzioni);
    ASSERT_TRUE(E.Completata) << Avvisi().join(u'\n').toStdString();
    EXPECT_TRUE(E.Cartella.startsWith(Cache.path() + QStringLiteral("/KoTmpNerva/tmp")))
        << E.Cartella.toStdString();
    EXPECT_TRUE(QDir(Altrove.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // both taken: no page written, the reason said; the note itself is saved
    // first, so that nothing typed is lost
    ASSERT_TRUE(QDir(Cache.path() + QStringLiteral("/KoTmpNerva")).removeRecursively());
    ASSERT_TRUE(Pianta(Cache.path()));
    // The earlier messages and hourglass calls are cleared so that the checks below see only the
    // second print.
    Utente.Messaggi.clear();
    Utente.Clessidre.clear();
    const QString Base = NoteBase(QStringLiteral("Seconda"));
    const TEsitoStampa F = EseguiStampaNIR(P, Base, Opzioni);
    EXPECT_TRUE(F.CartellaNonCreata);
    EXPECT_FALSE(F.Completata);
    EXPECT_EQ(Avvisi(),
              QStringList{QStringLiteral("Impossibile creare la cartella \"%1/KoTmpNerva/\": %2")
                              .arg(Cache.path(), QString::fromUtf8(GetParam().Motivo))});
    EXPECT_TRUE(F.NotaSalvata);
    EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")), F.TestoXML);
    EXPECT_EQ(Utente.Clessidre.last(), false);
    // DocumentiAperti was not cleared, so its single entry is the page from the first print.
    EXPECT_TRUE(Utente.DocumentiAperti.size() == 1);   // the first print's page only
    EXPECT_TRUE(QDir(Altrove.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The empty prefix and the name generator give each case a readable test name, such as
// OstacoloStampa.IsNeverUsed/File.
INSTANTIATE_TEST_SUITE_P(
    , OstacoloStampa,
    ::testing::Values(TCasoOstacolo{TOstacolo::Collegamento, "al suo posto c'è un collegamento simbolico"},
                      TCasoOstacolo{TOstacolo::File, "al suo posto c'è un file"},
                      TCasoOstacolo{TOstacolo::CartellaAltrui, "la cartella appartiene a un altro utente"}),
    [](const auto &Info) {
        switch (Info.param.Tipo) {
        case TOstacolo::Collegamento: return std::string("Collegamento");
        case TOstacolo::File: return std::string("File");
        case TOstacolo::CartellaAltrui: return std::string("CartellaAltrui");
        }
        // Reached only for a Tipo outside the three listed values; it keeps every path returning a
        // string.
        return std::string();
    });

}   // namespace
