/*
 * Builds random byte arrays that repeat exactly for the same seed.
 */
#include "DatiProva.h"

#include <QRandomGenerator>

QByteArray ByteCasuali(int Length, quint32 Seed)
{
    QRandomGenerator g(Seed);
    QByteArray b(Length, '\0');
    // bounded(256) gives 0 to 255, every byte value.
    for (int i = 0; i < Length; ++i)
        b[i] = char(g.bounded(256));
    return b;
}
