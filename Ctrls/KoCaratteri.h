// The character rules of the note's text, shared by the editors (what they do to
// what is typed or set by code) and by the model (what a page makes of a value it
// shows): ISO-8859-1 only, case conversions of the ASCII letters, and the
// character case of a box.
#pragma once

#include <QChar>
#include <QString>

// True when ISO-8859-1 can hold C: the note is written in that encoding, so the
// editors refuse any other character.
inline bool KoCarattereLatin1(QChar C) { return C.unicode() <= 0xFF; }

// Case conversions of the typing rules: ASCII letters only.
inline QChar KoMaiuscola(QChar C) { return (C >= u'a' && C <= u'z') ? QChar(C.unicode() - 32) : C; }
inline QChar KoMinuscola(QChar C) { return (C >= u'A' && C <= u'Z') ? QChar(C.unicode() + 32) : C; }
QString KoMaiuscoleAscii(const QString &S);
QString KoMinuscoleAscii(const QString &S);

// Character case of a box (what the platform's upper/lower case boxes do to every
// character they hold); the result stays within ISO-8859-1.
enum TKoCharCase { ccNormale, ccMaiuscolo, ccMinuscolo };
QChar KoApplicaCharCase(QChar C, TKoCharCase Case);
QString KoApplicaCharCase(const QString &S, TKoCharCase Case);
