// A save killed at any moment leaves each file whole: the old version or the new.
// A child process saves the address book, the parties' book and a note over and
// over, as the program does, and is killed with SIGKILL at a random moment, 200 times.
#include "Supporto.h"

#include "Src/model/RubricaParti.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two versions of each file, distinct throughout and long enough that a kill
// lands inside a write.
struct TVersioni {
    TGlobAvvocati Rubrica[2];
    QByteArray Nota[2];
    TInfoExtra Info[2];
    TRubricaParti Parti[2];
    // the bytes the program writes for each
    QByteArray FileRubrica[2];
    QByteArray FileParti[2];
    QByteArray FileInfo[2];
};

TVersioni Versioni(const QString &Cartella)
{
    TVersioni R;
    for (int V = 0; V < 2; ++V) {
        for (int I = 0; I < 400; ++I) {
            TAvvocatoEle A;
            A.Cognome = QStringLiteral("AVVOCATO %1 VERSIONE %2").arg(I).arg(V);
            A.Nome = QStringLiteral("NOME");
            R.Rubrica[V].append(A);
            TValoriParte P;
            P.CodNatura = QStringLiteral("PFI");
            P.Cognome = QStringLiteral("PARTE %1 VERSIONE %2").arg(I).arg(V);
            P.Nome = QStringLiteral("NOME");
            R.Parti[V].Voci.append(P);
        }
        R.Nota[V] = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo v=\""
            + QByteArray::number(V) + "\">" + QByteArray(60000, char('a' + V)) + "</IscrizioneNotaRuolo>";
        R.Info[V] = {V ? QStringLiteral("SIEC") : QStringLiteral("SICC"), QStringLiteral("0580910098")};
        GlobAvvocati = R.Rubrica[V];
        SalvaAvvocati(Cartella + QStringLiteral("Avvocati.txt"));
        R.FileRubrica[V] = LeggiTutto(Cartella + QStringLiteral("Avvocati.txt"));
        SalvaRubricaParti(R.Parti[V], Cartella + QStringLiteral("RubricaParti.txt"));
        R.FileParti[V] = LeggiTutto(Cartella + QStringLiteral("RubricaParti.txt"));
        ScriviInfoExtra(Cartella + QStringLiteral("Nota.ini"), R.Info[V]);
        R.FileInfo[V] = LeggiTutto(Cartella + QStringLiteral("Nota.ini"));
    }
    GlobAvvocati.clear();
    return R;
}

// A child that saves the four files round after round until it is killed; it
// writes one byte on Avvisi when it starts and one after every round.
pid_t Salvatore(const QString &Cartella, const TVersioni &V, int Avvisi)
{
    const pid_t P = fork();
    if (P != 0) return P;
    try {
        (void)!write(Avvisi, "v", 1);
        for (unsigned N = 1;; ++N) {
            GlobAvvocati = V.Rubrica[N % 2];
            SalvaAvvocati(Cartella + QStringLiteral("Avvocati.txt"));
            SalvaRubricaParti(V.Parti[N % 2], Cartella + QStringLiteral("RubricaParti.txt"));
            SaveXmlNirToFile(V.Nota[N % 2], Cartella + QStringLiteral("Nota.xml"));
            ScriviInfoExtra(Cartella + QStringLiteral("Nota.ini"), V.Info[N % 2]);
            (void)!write(Avvisi, "g", 1);
        }
    } catch (const std::exception &) {
    }
    _exit(3);
}

TEST(SalvataggiInterrotti, UnFileIntegroQualunqueSiaIlMomentoDellUccisione)
{
    QTemporaryDir Lavoro;
    ASSERT_TRUE(Lavoro.isValid());
    const QString Cartella = Lavoro.path() + QLatin1Char('/');
    const TVersioni V = Versioni(Cartella);
    int Tubo[2];
    ASSERT_EQ(pipe(Tubo), 0);
    char Byte;

    // How long a round of saves takes here: the kills fall within a few rounds.
    qint64 Giro = 0;
    {
        const pid_t P = Salvatore(Cartella, V, Tubo[1]);
        ASSERT_EQ(read(Tubo[0], &Byte, 1), 1);
        QElapsedTimer T;
        T.start();
        for (int I = 0; I < 5; ++I)
            ASSERT_EQ(read(Tubo[0], &Byte, 1), 1);
        Giro = std::max<qint64>(1, T.nsecsElapsed() / 1000 / 5);
        kill(P, SIGKILL);
        waitpid(P, nullptr, 0);
    }
    // the old files: version 0 of each
    ScriviTutto(Cartella + QStringLiteral("Avvocati.txt"), V.FileRubrica[0]);
    ScriviTutto(Cartella + QStringLiteral("RubricaParti.txt"), V.FileParti[0]);
    ScriviTutto(Cartella + QStringLiteral("Nota.xml"), V.Nota[0]);
    ScriviTutto(Cartella + QStringLiteral("Nota.ini"), V.FileInfo[0]);

    QRandomGenerator Caso(20250315);
    int Interrotti = 0;   // kills that left a save's temporary copy behind
    int Nuove = 0;        // kills after which the note was the other version
    for (int Volta = 0; Volta < 200; ++Volta) {
        const pid_t P = Salvatore(Cartella, V, Tubo[1]);
        ASSERT_GT(P, 0);
        ASSERT_EQ(read(Tubo[0], &Byte, 1), 1);
        usleep(useconds_t(Caso.bounded(0, int(3 * Giro))));
        kill(P, SIGKILL);
        int Stato = 0;
        ASSERT_EQ(waitpid(P, &Stato, 0), P);
        ASSERT_TRUE(WIFSIGNALED(Stato)) << "the child stopped by itself";
        // what the child announced before it died
        while (true) {
            fd_set F;
            FD_ZERO(&F);
            FD_SET(Tubo[0], &F);
            timeval Zero{};
            if (select(Tubo[0] + 1, &F, nullptr, nullptr, &Zero) <= 0) break;
            (void)!read(Tubo[0], &Byte, 1);
        }

        const QByteArray R = LeggiTutto(Cartella + QStringLiteral("Avvocati.txt"));
        const QByteArray Pa = LeggiTutto(Cartella + QStringLiteral("RubricaParti.txt"));
        const QByteArray N = LeggiTutto(Cartella + QStringLiteral("Nota.xml"));
        const QByteArray I = LeggiTutto(Cartella + QStringLiteral("Nota.ini"));
        ASSERT_TRUE(R == V.FileRubrica[0] || R == V.FileRubrica[1])
            << "kill " << Volta << ", " << R.size() << " bytes";
        ASSERT_TRUE(Pa == V.FileParti[0] || Pa == V.FileParti[1])
            << "kill " << Volta << ", " << Pa.size() << " bytes of the parties' book";
        ASSERT_TRUE(N == V.Nota[0] || N == V.Nota[1]) << "kill " << Volta << ", " << N.size() << " bytes";
        ASSERT_TRUE(I == V.FileInfo[0] || I == V.FileInfo[1])
            << "kill " << Volta << ", " << I.size() << " bytes";
        if (N == V.Nota[1]) ++Nuove;
        // a temporary copy is what a kill during a write may leave: count and clear it
        for (const QString &F : FileSotto(Lavoro.path())) {
            if (F == QLatin1String("Avvocati.txt") || F == QLatin1String("RubricaParti.txt")
                || F == QLatin1String("Nota.xml") || F == QLatin1String("Nota.ini"))
                continue;
            ++Interrotti;
            EXPECT_FALSE(F.endsWith(QLatin1String(".xml")) || F.endsWith(QLatin1String(".txt")))
                << F.toStdString();
            QFile::remove(Cartella + F);
        }
    }
    close(Tubo[0]);
    close(Tubo[1]);
    // Where the platform gives unnamed temporary files a kill leaves nothing behind,
    // so copies left are counted, not required; the kills must fall while saves run.
    RecordProperty("CopieTemporaneeLasciate", Interrotti);
    RecordProperty("VolteConLaNuovaVersione", Nuove);
    RecordProperty("MicrosecondiPerGiro", int(Giro));
    EXPECT_GT(Nuove, 0) << "no save ever completed: the kills came too early to prove anything";
    EXPECT_LT(Nuove, 200);
}

}   // namespace
