// Offices the user added because the delivered table lacks them (about two hundred
// justices of the peace have no known code). They live in a file of the private
// folder, are merged into GlobUffGiud after the delivered table, and from then on
// are used like the delivered ones: the office tree shows them under their group,
// and the look-up by code finds them when a note is reopened.
#pragma once

#include "AppLib.h"

#include <QString>

// PrivatePath + "UfficiUtente.txt"; empty while the private folder is not known
// (then there are no user offices).
QString FileUfficiUtente();

// Whether Codice has the shape of a ministry office code: 10 digits whose last is
// the check digit (digits 1-9 weighted 1, 2, 1, 2, ..., products not reduced,
// summed, modulo 10), or 11 digits whose last is the Luhn digit of the first 10
// (offices closed and then set up again).
bool FormaCodiceUfficioValida(const QString &Codice);

// Appends the offices of FileName to GlobUffGiud (marked Utente) and puts the table
// back in tree order. Never raises: a missing or unreadable file adds nothing, and
// a broken line (too few fields, no code or name, a code with characters other than
// letters and digits, bytes that are not UTF-8) is skipped; a code the table
// already holds keeps the delivered office. Empty FileName: nothing.
void RiempiUffGiudUtente(const QString &FileName);

// Adds Ufficio to FileName, the lines already there kept as they are, and then to
// GlobUffGiud. The file is replaced whole (written aside and renamed), UTF-8, one
// office a line: code, name, group key, group caption, sub-group, separated by TAB.
// Raises EKoError when the file cannot be written (GlobUffGiud is left unchanged)
// or when the code is empty or already in the table.
void AggiungiUfficioUtente(const QString &FileName, const TUffGiudEle &Ufficio);

// Changes the user's office with the code of Ufficio: its name, group and sub-group
// (the code stays: saved notes refer to it). RimuoviUfficioUtente removes the
// user's office Codice; notes saved with it keep the code and still reopen. Both
// rewrite FileName whole, every other line kept as it is, and then GlobUffGiud.
// They raise EKoError when the file cannot be written (GlobUffGiud is then left
// unchanged) or when Codice is not an office the user added.
void ModificaUfficioUtente(const QString &FileName, const TUffGiudEle &Ufficio);
void RimuoviUfficioUtente(const QString &FileName, const QString &Codice);

// The index in GlobUffGiud of the office with that code, or -1.
int TrovaUfficio(const QString &Codice);
