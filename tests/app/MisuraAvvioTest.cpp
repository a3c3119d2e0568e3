// "Dazavuzi --measure-startup", which the start-up benchmark runs: the real program
// starts, draws its main window, reports and closes by itself.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MisuraAvvio, IlProgrammaSiMisuraESiChiude)
{
    QTemporaryDir Casa;
    ASSERT_TRUE(Casa.isValid());
    QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment();
    Ambiente.insert(QStringLiteral("HOME"), Casa.path());
    Ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess P;
    P.setProcessEnvironment(Ambiente);
    P.start(QStringLiteral(NIR_BIN_DIR "/Dazavuzi"), {QStringLiteral("--measure-startup")});
    ASSERT_TRUE(P.waitForFinished(60000));
    EXPECT_EQ(P.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(P.exitCode(), 0);

    const QList<QByteArray> Righe = P.readAllStandardOutput().split('\n');
    ASSERT_GE(Righe.size(), 3);
    EXPECT_TRUE(Righe[0].startsWith("Avvio fino alla prima immagine della finestra principale: "));
    qint64 Main = -1, Immagine = -1;
    QList<QByteArray> Passi;
    for (const QByteArray &R : Righe) {
        if (R.startsWith("main_ns ")) Main = R.mid(8).toLongLong();
        if (R.startsWith("monotonic_ns ")) Immagine = R.mid(13).toLongLong();
        if (R.startsWith("  ")) Passi << R.trimmed().left(R.trimmed().indexOf("  "));
    }
    EXPECT_GT(Main, 0);
    EXPECT_GT(Immagine, Main);
    // Every step of start-up, in the order it runs; the tables before the window shows.
    EXPECT_EQ(Passi,
              (QList<QByteArray>{"applicazione Qt", "controlli della finestra", "impostazioni e immagini",
                                 "tabelle di riferimento", "show()", "prima immagine"}));
}

}   // namespace
