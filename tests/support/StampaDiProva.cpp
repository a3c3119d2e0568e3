/*
 * Small file helpers for print tests: the two checkbox pictures, the text between two markers, and
 * whole-file reads and writes, where a failed read answers empty but a failed write throws.
 */
#include "StampaDiProva.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <stdexcept>

void ScriviImmaginiCheckBox(const QString &Cartella)
{
    // 1x1 pictures: black for the ticked box, white for the empty one.
    static const unsigned char Gif[] = {'G', 'I', 'F', '8', '9',  'a',  1,    0,    1,    0, 0x80, 0,
                                        0,   0,   0,   0,   0xff, 0xff, 0xff, 0x2c, 0,    0, 0,    0,
                                        1,   0,   1,   0,   0,    2,    2,    0x44, 0x01, 0, 0x3b};
    QDir().mkpath(Cartella);
    QByteArray Ckd(reinterpret_cast<const char *>(Gif), sizeof Gif);
    // The empty box is a copy of the ticked one that differs only in the three bytes set below.
    QByteArray Unckd = Ckd;
    Unckd[13] = char(0xff);   // first palette entry white
    Unckd[14] = char(0xff);
    Unckd[15] = char(0xff);
    QFile F(Cartella + QStringLiteral("/ckd.gif"));
    if (F.open(QIODevice::WriteOnly)) F.write(Ckd);
    QFile G(Cartella + QStringLiteral("/unckd.gif"));
    if (G.open(QIODevice::WriteOnly)) G.write(Unckd);
}

QString TraFrammenti(const QString &Testo, const QString &Da, const QString &A)
{
    const qsizetype I = Testo.indexOf(Da);
    if (I < 0) return {};
    const qsizetype Inizio = I + Da.size();
    // The end marker is searched only after the start marker: Da "<a>" and A "</a>" in
    // "x<a>yz</a>" give I 1, Inizio 4, J 6, so "yz".
    const qsizetype J = Testo.indexOf(A, Inizio);
    if (J < 0) return {};
    return Testo.mid(Inizio, J - Inizio);
}

QByteArray LeggiFile(const QString &File)
{
    QFile F(File);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

void ScriviFile(const QString &File, const QByteArray &Testo)
{
    QFile F(File);
    // A short write counts as a failure, just as an open that fails does.
    if (!F.open(QIODevice::WriteOnly) || F.write(Testo) != Testo.size())
        throw std::runtime_error("cannot write " + File.toStdString());
}
