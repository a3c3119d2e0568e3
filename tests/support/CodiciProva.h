// The named codes of a test's table, written as a saved note writes them: a table
// reads like the XML it checks. A text that is no code stops the test at once.
#pragma once

#include "Ctrls/KoLib.h"
#include "Src/model/NIRCodici.h"

template <typename E> E Cod(const QString &Testo)
{
    if (const std::optional<E> C = CodiceDaTesto<E>(Testo)) return *C;
    throw EKoError(QStringLiteral("\"%1\" non è un codice della tabella di prova").arg(Testo));
}
template <typename E> E Cod(const char *Testo) { return Cod<E>(QString::fromLatin1(Testo)); }
