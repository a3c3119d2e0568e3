// What every fuzz target shares: a scratch folder, whole-file writes, a user who
// answers nothing, and the check that turns a broken promise into a crash the
// fuzzer keeps.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Once per process: a quiet interaction seam and the program's folder set to the
// fuzzer's folder, where the build copies the reference files.
void PreparaFuzz();

// A folder of this process, removed at exit (in memory when /dev/shm exists).
QString CartellaFuzz();
void ScriviFuzz(const QString &FileName, const QByteArray &Dati);

inline QByteArray Byte(const uint8_t *Data, size_t Size)
{
    return QByteArray(reinterpret_cast<const char *>(Data), qsizetype(Size));
}

// A property the code promises and the input broke: abort with the reason.
[[noreturn]] void Violazione(const char *Cosa, const QByteArray &Dettaglio = {});
#define NIR_VERIFICA(Cond, Dettaglio)                                                                        \
    do {                                                                                                     \
        if (!(Cond)) Violazione(#Cond, Dettaglio);                                                           \
    } while (0)
