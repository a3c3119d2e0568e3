// Fixture files of the reference-table tests, written on the fly.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fixed-width record: each text padded with blanks to its width (Latin-1 text,
// which is also Windows-1252 for the letters the fixtures use).
inline QString Rec(std::initializer_list<std::pair<QString, int>> Campi)
{
    QString R;
    for (const auto &[Testo, W] : Campi)
        R += Testo.leftJustified(W, QLatin1Char(' '), true);
    return R;
}

class TCartellaDati {
public:
    TCartellaDati() { EXPECT_TRUE(Dir.isValid()); }
    QString Percorso(const QString &Nome) const { return Dir.filePath(Nome); }
    // Writes Bytes as they are and answers the file's full name.
    QString Scrivi(const QString &Nome, const QByteArray &Bytes) const
    {
        QFile F(Percorso(Nome));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        return F.fileName();
    }
    // Lines joined by CR LF, encoded in Windows-1252 (Latin-1 for the fixtures' letters).
    QString ScriviRighe(const QString &Nome, const QStringList &Righe) const
    {
        return Scrivi(Nome, Righe.join(QStringLiteral("\r\n")).toLatin1());
    }
    QByteArray Leggi(const QString &Nome) const
    {
        QFile F(Percorso(Nome));
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }

private:
    QTemporaryDir Dir;
};
