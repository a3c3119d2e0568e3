/*
 * Case helpers for the note's text: the Ascii variants change only a-z and A-Z, while
 * KoApplicaCharCase uses Qt's full case mapping but keeps any character whose mapping is not
 * exactly one ISO-8859-1 character.
 */
#include "KoCaratteri.h"

QString KoMaiuscoleAscii(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        C = KoMaiuscola(C);
    return R;
}

QString KoMinuscoleAscii(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        C = KoMinuscola(C);
    return R;
}

QChar KoApplicaCharCase(QChar C, TKoCharCase Case)
{
    if (Case == ccNormale) return C;
    const QString R = Case == ccMaiuscolo ? QString(C).toUpper() : QString(C).toLower();
    // "ß" has no single upper-case letter and "ÿ" none within ISO-8859-1: kept.
    if (R.size() != 1 || !KoCarattereLatin1(R[0])) return C;
    return R[0];
}

QString KoApplicaCharCase(const QString &S, TKoCharCase Case)
{
    if (Case == ccNormale) return S;
    QString R = S;
    for (QChar &C : R)
        C = KoApplicaCharCase(C, Case);
    return R;
}
