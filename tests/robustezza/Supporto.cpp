/*
 * Helpers for the robustness tests: they read and write whole files, list a folder's files
 * recursively and in sorted order, and lower the process's file-size limit for a scope, putting
 * the old limit and SIGXFSZ handler back at its end.
 */
#include "Supporto.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

QByteArray LeggiTutto(const QString &FileName)
{
    QFile F(FileName);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

void ScriviTutto(const QString &FileName, const QByteArray &Dati)
{
    QFile F(FileName);
    // A failed ASSERT returns only from this helper, so the calling test carries on after it.
    ASSERT_TRUE(F.open(QIODevice::WriteOnly)) << FileName.toStdString();
    ASSERT_EQ(F.write(Dati), Dati.size());
}

QStringList FileSotto(const QString &Cartella)
{
    QStringList L;
    QDirIterator It(Cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir Base(Cartella);
    while (It.hasNext())
        L << Base.relativeFilePath(It.next());
    L.sort();
    return L;
}

TDiscoPieno::TDiscoPieno(long long Byte)
{
    // The signal would end the process; ignored, the write answers EFBIG.
    GestorePrima = std::signal(SIGXFSZ, SIG_IGN);
    rlimit R{};
    getrlimit(RLIMIT_FSIZE, &R);
    Prima = R.rlim_cur;
    // Only the soft limit is lowered and the hard limit stays, so the destructor can raise it back
    // without privilege.
    R.rlim_cur = rlim_t(Byte);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &R), 0);
}

TDiscoPieno::~TDiscoPieno()
{
    rlimit R{};
    getrlimit(RLIMIT_FSIZE, &R);
    R.rlim_cur = rlim_t(Prima);
    setrlimit(RLIMIT_FSIZE, &R);
    std::signal(SIGXFSZ, GestorePrima);
}
