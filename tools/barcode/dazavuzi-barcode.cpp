// dazavuzi-barcode INGRESSO CARTELLA [--prefix NOME] [--unique]
//
// Encodes the bytes of INGRESSO (a note's XML) as PDF417 symbols of 500 bytes each
// and writes them into CARTELLA as 8-bit BMP images of 240 x 130, named
// NOME1.bmp, NOME2.bmp, ... exactly as the print pipeline does; CARTELLA is created
// when missing. Prints how many images it wrote. Any failure is one line in
// Italian on standard error (the system's reason in its own words where it has no
// Italian one) and a non-zero exit.
#include "KoBarCodePDF417.h"
#include "KoCartelleUtente.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>

namespace {

const char *const USO = "uso: dazavuzi-barcode INGRESSO CARTELLA [--prefix NOME] [--unique]";

int Errore(const QString &Messaggio, int Codice = 1)
{
    std::fprintf(stderr, "dazavuzi-barcode: %s\n", Messaggio.toLocal8Bit().constData());
    return Codice;
}

}   // namespace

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
            if (++i >= arg.size()) return Errore(QString::fromLatin1(USO), 2);
            prefisso = arg[i];
        } else if (a.startsWith(QLatin1String("--"))) {
            return Errore(QStringLiteral("opzione sconosciuta %1; %2").arg(a, QLatin1String(USO)), 2);
        } else {
            posizionali.append(a);
        }
    }
    if (posizionali.size() != 2) return Errore(QString::fromLatin1(USO), 2);

    QFile ingresso(posizionali[0]);
    errno = 0;
    if (!ingresso.open(QIODevice::ReadOnly)) {
        const int e = errno;
        return Errore(QStringLiteral("impossibile leggere \"%1\": %2")
                          .arg(posizionali[0], e ? MotivoErrno(e) : ingresso.errorString()));
    }
    const QByteArray dati = ingresso.readAll();
    if (ingresso.error() != QFileDevice::NoError)
        return Errore(
            QStringLiteral("impossibile leggere \"%1\": %2").arg(posizionali[0], ingresso.errorString()));
    ingresso.close();

    const QString uscita = posizionali[1];
    if (!QFileInfo(uscita).isDir()) {
        errno = 0;
        if (!QDir().mkpath(uscita) || !QFileInfo(uscita).isDir()) {
            const int e = errno;
            return Errore(QStringLiteral("impossibile creare la cartella \"%1\": %2")
                              .arg(uscita, e ? MotivoErrno(e) : QStringLiteral("percorso non valido")));
        }
    }

    QString nome = prefisso;
    QString messaggio;
    const int scritte = GetBarcodeNIR(uscita, dati, nome, univoco, true, messaggio);
    if (scritte < 1)
        return Errore(messaggio.isEmpty() ? QStringLiteral("ERRORE: codice a barre non creato.") : messaggio);
    std::printf("%d\n", scritte);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
