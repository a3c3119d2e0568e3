// The named codes of a test's table, written as a saved note writes them: a table
// reads like the XML it checks. A text that is no code stops the test at once.
#pragma once

#include "Src/model/NIRCodici.h"

template <typename E> E Cod(const char *Testo)
{
    return CodiceLetto<E>(QString::fromLatin1(Testo), "tabella di prova");
}
template <typename E> E Cod(const QString &Testo) { return CodiceLetto<E>(Testo, "tabella di prova"); }
