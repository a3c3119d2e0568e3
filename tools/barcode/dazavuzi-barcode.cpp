// dazavuzi-barcode INPUT OUTDIR [--prefix NAME] [--unique]
//
// Encodes the bytes of INPUT (a note's XML) as PDF417 symbols of 500 bytes each
// and writes them into OUTDIR as 8-bit BMP images of 240 x 130, named
// NAME1.bmp, NAME2.bmp, ... exactly as the print pipeline does. Prints how many
// images it wrote. Any failure is one line on standard error and a non-zero exit.
#include "KoBarCodePDF417.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

const char *const USO = "uso: dazavuzi-barcode INPUT OUTDIR [--prefix NAME] [--unique]";

int Errore(const QString &Messaggio, int Codice = 1)
{
    std::fprintf(stderr, "dazavuzi-barcode: %s\n", Messaggio.toLocal8Bit().constData());
    return Codice;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList posizionali;
    QString prefisso = QStringLiteral("DAZAVUZI");
    bool univoco = false;
    const QStringList arg = app.arguments();
    for (int i = 1; i < arg.size(); ++i) {
        const QString &a = arg[i];
        if (a == QLatin1String("--unique")) {
            univoco = true;
        } else if (a == QLatin1String("--prefix")) {
            if (++i >= arg.size())
                return Errore(QString::fromLatin1(USO), 2);
            prefisso = arg[i];
        } else if (a.startsWith(QLatin1String("--"))) {
            return Errore(QStringLiteral("opzione sconosciuta %1; %2").arg(a, QLatin1String(USO)), 2);
        } else {
            posizionali.append(a);
        }
    }
    if (posizionali.size() != 2)
        return Errore(QString::fromLatin1(USO), 2);

    QFile ingresso(posizionali[0]);
    if (!ingresso.open(QIODevice::ReadOnly))
        return Errore(QStringLiteral("impossibile leggere \"%1\": %2")
                          .arg(posizionali[0], ingresso.errorString()));
    const QByteArray dati = ingresso.readAll();
    if (ingresso.error() != QFileDevice::NoError)
        return Errore(QStringLiteral("impossibile leggere \"%1\": %2")
                          .arg(posizionali[0], ingresso.errorString()));
    ingresso.close();

    QString nome = prefisso;
    QString messaggio;
    const int scritte = GetBarcodeNIR(posizionali[1], dati, nome, univoco, true, messaggio);
    if (scritte < 1)
        return Errore(messaggio.isEmpty() ? QStringLiteral("ERRORE: codice a barre non creato.")
                                          : messaggio);
    std::printf("%d\n", scritte);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
