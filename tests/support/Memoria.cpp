/*
 * Reads the process's resident memory from Linux's statm file.
 */
#include "Memoria.h"

#include <QFile>
#include <QList>

#include <unistd.h>

long long MemoriaResidente()
{
    QFile F(QStringLiteral("/proc/self/statm"));
    if (!F.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> Campi = F.readAll().simplified().split(' ');
    // Field 1 counts resident pages; times page size gives bytes.
    return Campi.size() > 1 ? Campi[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}
