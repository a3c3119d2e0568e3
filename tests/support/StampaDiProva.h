// The files and texts of a print, for the tests and the benchmarks.
#pragma once

#include <QByteArray>
#include <QString>

// Two small GIF pictures named ckd.gif and unckd.gif written into Cartella.
void ScriviImmaginiCheckBox(const QString &Cartella);

// The text between the first occurrence of Da and the next occurrence of A
// (both excluded); empty when either is missing.
QString TraFrammenti(const QString &Testo, const QString &Da, const QString &A);

// The whole content of a file the print wrote; empty when it cannot be read.
QByteArray LeggiFile(const QString &File);
// Writes Testo as the whole file; a file that cannot be written raises
// std::runtime_error, which fails the test that asked.
void ScriviFile(const QString &File, const QByteArray &Testo);
