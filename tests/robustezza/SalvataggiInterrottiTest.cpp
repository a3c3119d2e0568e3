// A save killed at any moment leaves each file whole: the old version or the new.
#include "Supporto.h"

#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

// The two versions the child writes, built the same way.
struct TVersioni {
    QByteArray Rubrica[2];
    QByteArray Nota[2];
    QByteArray Info[2];
};

TVersioni Versioni(const QString &Cartella)
{
    TVersioni R;
    for (int V = 0; V < 2; ++V) {
        GlobAvvocati.clear();
        for (int I = 0; I < 400; ++I)
            GlobAvvocati.append({QString(), QStringLiteral("AVVOCATO %1 VERSIONE %2").arg(I).arg(V), QStringLiteral("NOME")});
        SalvaAvvocati(Cartella + QStringLiteral("Avvocati.txt"));
        R.Rubrica[V] = LeggiTutto(Cartella + QStringLiteral("Avvocati.txt"));
        R.Nota[V] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo v=\"" + QByteArray::number(V)
                    + "\">" + QByteArray(60000, char('a' + V)) + "</IscrizioneNotaRuolo>";
        SalvaInfoNotaNIR(Cartella + QStringLiteral("Nota.ini"), V ? QStringLiteral("SIEC") : QStringLiteral("SICC"),
                         QStringLiteral("0580910098"));
        R.Info[V] = LeggiTutto(Cartella + QStringLiteral("Nota.ini"));
    }
    GlobAvvocati.clear();
    return R;
}

TEST(SalvataggiInterrotti, UnFileIntegroQualunqueSiaIlMomentoDellUccisione)
{
    QTemporaryDir Lavoro;
    ASSERT_TRUE(Lavoro.isValid());
    const QString Cartella = Lavoro.path() + QLatin1Char('/');
    const TVersioni V = Versioni(Cartella);
    // How long a round of saves takes here: the kills fall within a few rounds.
    qint64 Giro = 0;
    {
        QProcess Figlio;
        Figlio.start(QStringLiteral(NIR_BIN_DIR "/nir_salva_senza_fine"), {Lavoro.path()});
        ASSERT_TRUE(Figlio.waitForStarted(10000));
        ASSERT_TRUE(Figlio.waitForReadyRead(10000));
        QElapsedTimer T;
        T.start();
        int Giri = 0;
        while (Giri < 5 && Figlio.waitForReadyRead(10000))
            Giri += int(Figlio.readAll().count("giro"));
        Giro = std::max<qint64>(1, T.nsecsElapsed() / 1000 / std::max(1, Giri));
        Figlio.kill();
        Figlio.waitForFinished(10000);
    }
    // the old files: version 0 of each
    ScriviTutto(Cartella + QStringLiteral("Avvocati.txt"), V.Rubrica[0]);
    ScriviTutto(Cartella + QStringLiteral("Nota.xml"), V.Nota[0]);
    ScriviTutto(Cartella + QStringLiteral("Nota.ini"), V.Info[0]);

    QRandomGenerator Caso(20250315);
    int Interrotti = 0;   // kills that left a save's temporary copy behind
    int Nuove = 0;        // rounds after which the note was the other version
    for (int Volta = 0; Volta < 200; ++Volta) {
        QProcess Figlio;
        Figlio.start(QStringLiteral(NIR_BIN_DIR "/nir_salva_senza_fine"), {Lavoro.path()});
        ASSERT_TRUE(Figlio.waitForStarted(10000));
        ASSERT_TRUE(Figlio.waitForReadyRead(10000)) << "the child never started saving";
        QThread::usleep(Caso.bounded(0, int(3 * Giro)));
        ::kill(pid_t(Figlio.processId()), SIGKILL);
        ASSERT_TRUE(Figlio.waitForFinished(10000));
        ASSERT_EQ(Figlio.exitStatus(), QProcess::CrashExit);

        const QByteArray R = LeggiTutto(Cartella + QStringLiteral("Avvocati.txt"));
        const QByteArray N = LeggiTutto(Cartella + QStringLiteral("Nota.xml"));
        const QByteArray I = LeggiTutto(Cartella + QStringLiteral("Nota.ini"));
        ASSERT_TRUE(R == V.Rubrica[0] || R == V.Rubrica[1]) << "round " << Volta << ", " << R.size() << " bytes";
        ASSERT_TRUE(N == V.Nota[0] || N == V.Nota[1]) << "round " << Volta << ", " << N.size() << " bytes";
        ASSERT_TRUE(I == V.Info[0] || I == V.Info[1]) << "round " << Volta << ", " << I.size() << " bytes";
        if (N == V.Nota[1]) ++Nuove;
        // a temporary copy is what a kill during a write leaves: count and clear it
        const QStringList Tutti = FileSotto(Lavoro.path());
        for (const QString &F : Tutti) {
            if (F == QLatin1String("Avvocati.txt") || F == QLatin1String("Nota.xml") || F == QLatin1String("Nota.ini"))
                continue;
            ++Interrotti;
            EXPECT_FALSE(F.endsWith(QLatin1String(".xml")) || F.endsWith(QLatin1String(".txt"))) << F.toStdString();
            QFile::remove(Cartella + F);
        }
    }
    // Where the platform gives unnamed temporary files a kill leaves nothing behind,
    // so copies left are counted, not required; the kills must fall while saves run.
    RecordProperty("CopieTemporaneeLasciate", Interrotti);
    RecordProperty("GiriConLaNuovaVersione", Nuove);
    RecordProperty("MicrosecondiPerGiro", int(Giro));
    EXPECT_GT(Nuove, 0) << "no save ever completed: the kills came too early to prove anything";
    EXPECT_LT(Nuove, 200);
}

} // namespace
