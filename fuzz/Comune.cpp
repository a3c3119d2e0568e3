/*
 * Shared fuzz helpers: a one-time setup with a silent user and the program folder, a scratch
 * folder made on first use, whole-file writes, and an abort that prints what broke. A failed
 * folder creation or a short write goes through the same abort.
 */
#include "Comune.h"

#include "Ctrls/KoInterazione.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class TUtenteMuto final : public TKoInterazione {
public:
    int Messaggio(const QString &, const QStringList &, int Default, int Cancel, const QString &) override
    {
        // Picks Default if positive, else Cancel if positive, else 1: Default 0 and Cancel 2 give
        // 2.
        return Default > 0 ? Default : (Cancel > 0 ? Cancel : 1);
    }
    void MessaggioSemplice(const QString &) override { }
    void Clessidra(bool) override { }
    QString ApriFile(const QString &, const QString &, const QString &) override { return {}; }
    void ApriDocumento(const QString &) override { }
};

std::unique_ptr<QTemporaryDir> gCartella;

}   // namespace

void PreparaFuzz()
{
    static bool Fatto = false;
    if (Fatto) return;
    Fatto = true;
    // Static, so the installed pointer stays valid for the whole process.
    static TUtenteMuto Muto;
    ImpostaInterazione(&Muto);
    // The executable's folder: the canonical path of /proc/self/exe with its last segment cut off.
    ExePath = ConSeparatore(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2));
}

QString CartellaFuzz()
{
    if (!gCartella) {
        const QString Base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                : QDir::tempPath();
        gCartella = std::make_unique<QTemporaryDir>(Base + QStringLiteral("/nir-fuzz-XXXXXX"));
        if (!gCartella->isValid()) Violazione("cartella temporanea non creata");
        // Resets at normal exit so the folder is removed; std::abort from Violazione skips this.
        std::atexit([] { gCartella.reset(); });
    }
    return ConSeparatore(gCartella->path());
}

void ScriviFuzz(const QString &FileName, const QByteArray &Dati)
{
    QFile F(FileName);
    if (!F.open(QIODevice::WriteOnly) || F.write(Dati) != Dati.size())
        Violazione("scrittura del file di prova", FileName.toLocal8Bit());
}

void Violazione(const char *Cosa, const QByteArray &Dettaglio)
{
    std::fprintf(stderr, "VIOLAZIONE: %s\n%s\n", Cosa, Dettaglio.constData());
    std::abort();
}
