// dazavuzi-stampa NOTE.xml [OUTDIR]: prints a saved note again, without any window,
// as the program would print it if the note were reopened and every page
// confirmed unchanged. Writes the final XML, the barcode images and both pages
// into OUTDIR, or, without it, into a new folder of the user's private print
// folder, as the program does, and then says which on standard output. Never
// saves the note and never opens a browser.
//
// dazavuzi-stampa --verifica NOTE.xml: reopens the note the same way and lists
// what its pages would refuse, one a line, "<page>: <field>: <message>". Exit
// status 0 when nothing, 1 when something, 2 when the note cannot be reopened.
#include "Src/output/RistampaNota.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoCartelleUtente.h"
#include "Ctrls/KoLib.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

// Standard error carries the program's own one-line message, not Qt's notes
// about the platform it runs on.
void SoloErroriGravi(QtMsgType Tipo, const QMessageLogContext &, const QString &Testo)
{
    if (Tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", Testo.toLocal8Bit().constData());
}

int VerificaNota(const QString &FileXml)
{
    QList<TRifiutoNota> Rifiuti;
    try {
        Rifiuti = VerificaNotaSalvata(FileXml);
    } catch (const EKoError &E) {
        std::fprintf(stderr, "%s\n", E.Messaggio().toLocal8Bit().constData());
        return 2;
    } catch (const std::exception &E) {
        std::fprintf(stderr, "%s\n", E.what());
        return 2;
    }
    for (const TRifiutoNota &R : Rifiuti) {
        // One refusal a line: a message of two lines is joined by a blank.
        QString Messaggio = R.Rifiuto.Messaggio;
        Messaggio.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        const QString Riga = TitoloPasso(R.Stato) + QStringLiteral(": ") + R.Rifiuto.Campo
            + QStringLiteral(": ") + Messaggio + QLatin1Char('\n');
        std::fputs(Riga.toUtf8().constData(), stdout);
    }
    return Rifiuti.isEmpty() ? 0 : 1;
}

}   // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(SoloErroriGravi);
    // Drawing the barcode needs a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Argomenti = App.arguments();
    const bool Verifica = Argomenti.value(1) == QStringLiteral("--verifica");
    if (Verifica ? Argomenti.size() != 3 : Argomenti.size() != 2 && Argomenti.size() != 3) {
        std::fprintf(stderr,
                     "Uso: dazavuzi-stampa NOTA.xml [CARTELLA]\n"
                     "     dazavuzi-stampa --verifica NOTA.xml\n");
        return 2;
    }
    // The program's folder holds the reference tables and the pictures; the user's
    // private folder, found as the program finds it, the offices he added. A
    // reprint creates nothing outside OUTDIR, so the private folder is only looked for.
    ExePath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    PrivatePath = CartellaPrivataUtente(QStringLiteral("Dazavuzi"), false);
    if (Verifica) return VerificaNota(Argomenti.at(2));
    try {
        const QString Cartella = RistampaNota(Argomenti.at(1), Argomenti.value(2));
        if (Argomenti.size() == 2) std::printf("%s\n", QFile::encodeName(Cartella).constData());
    } catch (const EKoError &E) {
        std::fprintf(stderr, "%s\n", E.Messaggio().toLocal8Bit().constData());
        return 1;
    } catch (const std::exception &E) {
        std::fprintf(stderr, "%s\n", E.what());
        return 1;
    }
    return 0;
}
