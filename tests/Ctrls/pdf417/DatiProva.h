#pragma once
// Data for the barcode tests; the symbols are read back with LettoreBarcode.h.
#include <QByteArray>
#include <QString>

#include <ostream>

// Random bytes, every value from 0 to 255 equally likely, from a fixed seed.
QByteArray ByteCasuali(int Length, quint32 Seed);

// Readable failure messages.
inline void PrintTo(const QString &S, std::ostream *Os) { *Os << '"' << S.toStdString() << '"'; }
