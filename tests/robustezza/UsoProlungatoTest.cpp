// Long use in one process: note after note of every path, new and reopened,
// through the model, the XML writer, the readers and the print pipeline. Memory
// stays flat, nothing is left in the temporary folder but the print folders, and
// every printout's barcodes read back to the note saved with it.
//
// Each kind of run is one entry of Corse(); the wizard's runs join the list as its
// pages are built. NIR_CORSE_USO sets how many runs (default 24; the full check is
// 200, run by scripts/test-lungo).
#include "tests/support/InterazioneTest.h"
#include "tests/support/LettoreBarcode.h"
#include "tests/support/NoteDiOgniRegistro.h"
#include "Supporto.h"

#include "Src/model/FileNota.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// Resident memory of the process, from the kernel's own count.
long long MemoriaResidente()
{
    const QList<QByteArray> Campi = LeggiTutto(QStringLiteral("/proc/self/statm")).split(' ');
    return Campi.size() > 1 ? Campi[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct TContesto {
    TInterazioneTest &Utente;
    int Corsa;
};

// The print as the wizard runs it, checked: pages written, no message, our page
// handed to the browser, the note saved as printed, the barcodes read back to it.
TEsitoStampa StampaVerificata(const TRecordNota &P, const QString &Base, TContesto &C)
{
    C.Utente.Pulisci();
    const TEsitoStampa E = EseguiStampaNIR(P, Base);
    EXPECT_TRUE(E.Completata) << C.Utente.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(C.Utente.Messaggi.isEmpty()) << C.Utente.Testi().join(u'\n').toStdString();
    EXPECT_EQ(C.Utente.DocumentiAperti, QStringList{E.Cartella + NomePaginaPDF417HTML});
    EXPECT_EQ(LeggiTutto(Base + QStringLiteral(".xml")), E.TestoXML);
    QByteArray Letto;
    for (int I = 1; I <= E.NumImmagini; ++I) {
        const QList<QByteArray> L = LeggiPDF417DaFile(E.Cartella + E.Prefisso + QString::number(I)
                                                      + QStringLiteral(".bmp"));
        EXPECT_EQ(L.size(), 1) << "image " << I;
        if (!L.isEmpty()) Letto += L.first();
    }
    EXPECT_EQ(Letto, E.TestoXML);
    return E;
}

struct TCorsa {
    QString Nome;
    std::function<void(TContesto &)> Esegui;
};

QList<TCorsa> Corse()
{
    QList<TCorsa> L;
    for (const TPercorsoNota &P : PercorsiNota()) {
        const QString Nome = QString::fromLatin1(P.Nome);
        // A new note, named on the summary page, printed and saved; then, for the
        // notes the program reads back, reopened and printed again in place.
        L.append({Nome, [P, Nome](TContesto &C) {
                      const TNomeNotaNIR N = ControllaNomeNotaNIR(
                          QStringLiteral("%1 n. %2").arg(Nome).arg(C.Corsa));
                      ASSERT_TRUE(N.Messaggio.isEmpty()) << N.Messaggio.toStdString();
                      const TEsitoStampa Prima = StampaVerificata(P.Prepara(), N.Base, C);
                      PulisciNIR();
                      if (!P.Riapribile) return;
                      const TRecordNota Riaperta = RiapriNotaSalvata(N.Base + QStringLiteral(".xml"));
                      const TEsitoStampa Dopo = StampaVerificata(Riaperta, N.Base, C);
                      EXPECT_EQ(Dopo.TestoXML, Prima.TestoXML) << "reopened unchanged, printed the same";
                      PulisciNIR();
                  }});
    }
    return L;
}

TEST(UsoProlungato, CorseDiOgniPercorso)
{
    const int Quante = qEnvironmentVariableIsSet("NIR_CORSE_USO")
        ? qEnvironmentVariableIntValue("NIR_CORSE_USO")
        : 24;
    ASSERT_GE(Quante, 20);
    QTemporaryDir Lavoro;
    ASSERT_TRUE(Lavoro.isValid());
    const QByteArray VecchioTmp = qgetenv("XDG_RUNTIME_DIR");
    const QString VecchioPrivato = PrivatePath;
    const QString Tmp = Lavoro.filePath(QStringLiteral("tmp"));
    QDir().mkpath(Tmp);
    QFile::setPermissions(Tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", Tmp.toLocal8Bit());
    PrivatePath = Lavoro.path() + QLatin1Char('/');
    QDir().mkpath(CartellaNoteNIR());

    TInterazioneTest Utente;
    const QList<TCorsa> Tipi = Corse();
    long long Dopo20 = 0;
    for (int I = 1; I <= Quante && !HasFatalFailure(); ++I) {
        const TCorsa &T = Tipi[(I - 1) % Tipi.size()];
        SCOPED_TRACE(QStringLiteral("run %1, %2").arg(I).arg(T.Nome).toStdString());
        TContesto C{Utente, I};
        T.Esegui(C);
        if (I == 20) Dopo20 = MemoriaResidente();
    }
    const long long Fine = MemoriaResidente();
    RecordProperty("MemoriaDopo20", QString::number(Dopo20).toStdString());
    RecordProperty("MemoriaAllaFine", QString::number(Fine).toStdString());
    // Under AddressSanitizer freed memory waits in quarantine: LeakSanitizer speaks
    // for the leaks there instead.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(std::llabs(Fine - Dopo20), Dopo20 / 20)
        << Dopo20 << " bytes after run 20, " << Fine << " at the end";
#endif

    // Only the print folders in the temporary folder, each with its own files.
    const QRegularExpression Stampa(
        QStringLiteral("^KoTmpNerva/tmp[^/]{6}/(DAZAVUZI\\.html|DAZAVUZI_PDF417\\.html|"
                       "ckd\\.gif|unckd\\.gif|DAZAVUZI\\d+_?\\d*\\.bmp)$"));
    for (const QString &F : FileSotto(Tmp))
        EXPECT_TRUE(Stampa.match(F).hasMatch()) << F.toStdString();
    // In the notes folder, each note and its information file.
    for (const QString &F : FileSotto(CartellaNoteNIR()))
        EXPECT_TRUE(F.endsWith(QLatin1String(".xml")) || F.endsWith(QLatin1String(".ini")))
            << F.toStdString();

    qputenv("XDG_RUNTIME_DIR", VecchioTmp);
    PrivatePath = VecchioPrivato;
}

}   // namespace
