// The Italian codice fiscale of a person (16 characters) and the partita IVA of a
// company (11 digits): computing, checking, and the confirmation questions the
// pages ask when a code does not check.
#pragma once

#include <QChar>
#include <QString>

// DataNascita "yyyymmdd" (a valid date), CodLuogo the four-character cadastral or
// nation code, used as given; Sesso 'F' for a woman, anything else a man.
QString CalcoloCodFisc(const QString &Cognome, const QString &Nome, const QString &DataNascita,
                       const QString &CodLuogo, QChar Sesso);

// The control character of the first 15 characters of a codice fiscale ('\0' when
// a character is neither a digit nor an upper-case letter A-Z).
QChar CarattereControlloCodFisc(const QString &Primi15);

// Exactly 16 characters, the first 15 digits or upper-case letters, the 16th their
// control character. Positions are not checked, so omocodia codes pass.
bool IsCodiceFiscale(const QString &Code);
// Exactly 11 digits, characters 1-7 and 8-10 not zero, the 11th the control digit.
bool IsPartitaIva(const QString &Code);

// True for an empty code or a valid one; otherwise the user is asked whether to go
// on ("Sì" gives true, "No" false). CheckCodFiscPartIva checks a code that begins
// with a digit as a partita IVA and any other as a codice fiscale.
bool CheckCodFiscPartIva(const QString &Code);
bool CheckCodFisc(const QString &Code);
bool CheckPartIva(const QString &Code);
