// The printed page as the court receives it: a real browser prints the barcode
// page to PDF, the PDF becomes pictures, and a decoder we did not write must read
// every barcode back as the saved note, byte for byte.
#include "tests/support/LettoreBarcode.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"
#include "tests/support/InterazioneTest.h"

#include "Src/output/StampaNota.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Tries the browser names in this order and returns the first one found on PATH. It returns an
// empty string when none is installed, which SetUp reports as a failure rather than a skip.
QString TrovaChromium()
{
    for (const char *Nome : {"chromium", "chromium-browser", "google-chrome", "google-chrome-stable"}) {
        const QString P = QStandardPaths::findExecutable(QString::fromLatin1(Nome));
        if (!P.isEmpty()) return P;
    }
    return {};
}

// Runs a program to its end; false (with what it said) on failure or time-out.
bool Esegui(const QString &Programma, const QStringList &Argomenti, int Secondi, QString &Uscita)
{
    QProcess P;
    // Merging stderr into stdout lets Uscita hold everything the program printed, in the order it
    // printed it, for the failure message.
    P.setProcessChannelMode(QProcess::MergedChannels);
    P.start(Programma, Argomenti);
    if (!P.waitForStarted(10000)) {
        Uscita = QStringLiteral("cannot start ") + Programma;
        return false;
    }
    // Secondi is in seconds and is converted to milliseconds here; for example, SetUp's 45 waits
    // up to 45000 ms.
    const bool Finito = P.waitForFinished(Secondi * 1000);
    Uscita = QString::fromLocal8Bit(P.readAll());
    if (!Finito) {
        // On time-out the process is killed and waited for briefly, so it is not left running when
        // P goes out of scope.
        P.kill();
        P.waitForFinished(5000);
        Uscita += QStringLiteral("\n(time-out)");
        return false;
    }
    // A crash counts as failure even when its exit code reads 0. Only a normal exit with code 0 is
    // success.
    return P.exitStatus() == QProcess::NormalExit && P.exitCode() == 0;
}

// SetUp runs the whole print once per test in a fresh Lavoro folder. It first saves Nota.xml, then
// writes the barcode page and prints it with Chromium into Pdf, and each test only reads those
// results.
class StampaBrowser : public ::testing::Test {
protected:
    QTemporaryDir Lavoro;
    TInterazioneTest Utente;
    TEsitoStampa Esito;
    QString Pdf;

    void SetUp() override
    {
        ASSERT_TRUE(Lavoro.isValid());
        const QString Chromium = TrovaChromium();
        // This is an ASSERT inside SetUp, so a missing tool ends the test as a failure and the
        // test body never runs.
        ASSERT_FALSE(Chromium.isEmpty())
            << "chromium is not installed: the printed page cannot be checked (install the Debian "
               "package chromium)";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            << "pdftoppm is not installed (Debian package poppler-utils)";

        const TRecordNota P = NotaSICCTipica();
        ScriviImmaginiCheckBox(Lavoro.filePath(QStringLiteral("programma")));
        TOpzioniStampa Opzioni;
        Opzioni.CartellaImmagini = Lavoro.filePath(QStringLiteral("programma"));
        Opzioni.CartellaStampa = Lavoro.filePath(QStringLiteral("stampa"));
        // The note is saved as Lavoro/Nota.xml. That file is the byte-for-byte reference the
        // barcode test compares against.
        Esito = StampaNIR(P, Lavoro.filePath(QStringLiteral("Nota")), Opzioni);
        ASSERT_TRUE(Esito.Completata) << Utente.Testi().join(u'\n').toStdString();
        ASSERT_EQ(Esito.NumImmagini, 3);

        // The page asks to be printed as it loads; with the print preview left on,
        // headless Chromium drops the PDF when a page does that.
        Pdf = Lavoro.filePath(QStringLiteral("nota.pdf"));
        // Giving the browser its own user-data-dir inside Lavoro keeps the run on a fresh profile.
        // Turning off headers and footers keeps extra text off the page that pdftotext reads.
        QStringList Argomenti = {QStringLiteral("--headless"),
                                 QStringLiteral("--disable-gpu"),
                                 QStringLiteral("--disable-print-preview"),
                                 QStringLiteral("--no-pdf-header-footer"),
                                 QStringLiteral("--user-data-dir=")
                                     + Lavoro.filePath(QStringLiteral("profilo")),
                                 QStringLiteral("--print-to-pdf=") + Pdf,
                                 QUrl::fromLocalFile(Esito.Cartella + NomePaginaPDF417HTML).toString()};
        // Chromium refuses to start as root unless its sandbox is disabled.
        if (geteuid() == 0) Argomenti.prepend(QStringLiteral("--no-sandbox"));
        QString Uscita;
        ASSERT_TRUE(Esegui(Chromium, Argomenti, 45, Uscita)) << Uscita.toStdString();
        // An exit code of 0 is not enough on its own. QFileInfo gives size 0 for a missing file,
        // so this also catches a PDF that was never written.
        ASSERT_TRUE(QFileInfo(Pdf).size() > 0) << "no PDF printed:\n" << Uscita.toStdString();
    }
};

TEST_F(StampaBrowser, EveryPrintedBarcodeReadsBackAsTheSavedNote)
{
    QString Uscita;
    const QString Radice = Lavoro.filePath(QStringLiteral("pagina"));
    // Renders each PDF page as a 300 dpi greyscale PNG. pdftoppm names the files from Radice plus
    // the page number.
    ASSERT_TRUE(Esegui(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                        QStringLiteral("-png"), Pdf, Radice},
                       60, Uscita))
        << Uscita.toStdString();
    // The name order follows the page order, so the pieces below are appended in printed order.
    QStringList Pagine =
        QDir(Lavoro.path()).entryList({QStringLiteral("pagina*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(Pagine.isEmpty());

    QList<QByteArray> Pezzi;
    for (const QString &Nome : Pagine)
        Pezzi += LeggiPDF417(QImage(Lavoro.filePath(Nome)));

    const QByteArray Salvato = [&] {
        QFile F(Lavoro.filePath(QStringLiteral("Nota.xml")));
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }();
    ASSERT_FALSE(Salvato.isEmpty());
    // Three pieces are expected, matching NumImmagini in SetUp. On failure the message also
    // reports how many pages were scanned.
    ASSERT_EQ(Pezzi.size(), 3) << "barcodes read from " << Pagine.size() << " printed page(s)";
    // Joining with no separator must rebuild the saved file exactly; any lost, duplicated or
    // reordered byte fails here.
    EXPECT_EQ(Pezzi.join(), Salvato);
}

TEST_F(StampaBrowser, NamesPrintAsTyped)
{
    // FAIL rather than GTEST_SKIP, so a machine without poppler-utils cannot pass by skipping.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        FAIL() << "pdftotext is not installed (Debian package poppler-utils)";
    QString Uscita;
    const QString Testo = Lavoro.filePath(QStringLiteral("nota.txt"));
    ASSERT_TRUE(Esegui(QStringLiteral("pdftotext"), {Pdf, Testo}, 30, Uscita)) << Uscita.toStdString();
    QFile F(Testo);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QString Stampato = QString::fromUtf8(F.readAll());

    // accented letters, and markup that must stay text
    EXPECT_TRUE(Stampato.contains(QStringLiteral("NICCOLÒ & FIGLI <B>X</B> CATERINA")))
        << Stampato.toStdString();
    EXPECT_TRUE(Stampato.contains(QStringLiteral("ÉDILE SRL")));
    EXPECT_TRUE(Stampato.contains(QStringLiteral("Il valore è determinato ai sensi dell'art. 9")));
    EXPECT_TRUE(Stampato.contains(QStringLiteral("versione software 3.4.0")));
}

}   // namespace
