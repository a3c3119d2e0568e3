// A step's refusals as the tests compare them: "field | message" each, in order.
#pragma once

#include "Src/model/passi/Passo.h"

#include <string>
#include <vector>

using TAttesi = std::vector<std::string>;

inline TAttesi Righe(const TRifiuti &R)
{
    TAttesi T;
    for (const TRifiuto &X : R)
        T.push_back((X.Campo + QStringLiteral(" | ") + X.Messaggio).toStdString());
    return T;
}
