// Reprinting a saved note without any window: the note is reopened as the wizard
// reopens it, every page takes the values it would show, and the pages' records
// are printed as if the lawyer confirmed them all unchanged.
#pragma once

#include "Src/model/passi/Passi.h"

#include <QString>

// Fills the model from the saved note FileXml and its information file (FileXml
// with ".ini" instead of ".xml") and answers the records of the pages the wizard
// would go through. Raises EKoError with a one-line message when the note cannot
// be reopened: a missing or unreadable file, no information file, an insolvency
// note (never read back), an XML that does not parse, a subject the register does
// not know.
TRecordNota RiapriNotaSalvata(const QString &FileXml);

// The note reopened as RiapriNotaSalvata reopens it, and every refusal its pages
// would show, in the order of the run (a subject not of the register among them).
// Raises EKoError when the note cannot be reopened.
QList<TRifiutoNota> VerificaNotaSalvata(const QString &FileXml);

// RiapriNotaSalvata, then the print into Cartella: the final XML (named as the
// note), the barcode images and both pages; no note saved, no browser. Cartella
// empty: a new folder of the user's print folder, as the program prints. Answers
// the folder printed into (trailing separator). Raises EKoError as
// RiapriNotaSalvata, and when the print stops (its message is shown).
QString RistampaNota(const QString &FileXml, const QString &Cartella);
