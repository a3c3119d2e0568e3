// The parties' book: the parties a law office files for again and again (a bank,
// a client), kept in the private folder so that a party page can be filled from
// it. Kept as the address book of lawyers is: UTF-8, replaced whole on every save
// so that a save stopped half-way leaves the old file or the new one, never a mix.
#pragma once

#include "FormDlGenericNIRDati.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TRubricaParti {
    // The parties, in the order of the file. Only what names and places a party
    // is kept: its nature, names, birth data, address, codes, mail boxes.
    QList<TValoriParte> Voci;
    // The lines that could not be read, as they were: written back unchanged, so
    // that a line broken by hand or by another program is never lost by a save.
    QStringList Illeggibili;
    // One message per unreadable line, naming the file and the line.
    QStringList Avvisi;
};

// PrivatePath + "RubricaParti.txt"; empty while the private folder is not known.
QString FileRubricaParti();

// The book in File. A missing file is an empty book; a line that cannot be read is
// set aside with its message, never stopping the rest. Raises EKoError only when
// the file exists and cannot be opened.
TRubricaParti LeggiRubricaParti(const QString &File);
// Replaces File with the book. Raises EKoError when it cannot be written (the old
// file is then untouched).
void SalvaRubricaParti(const TRubricaParti &Rubrica, const QString &File);

// What of a party the book keeps: P without its place in a note (identifier, the
// lawyer flag, the amount claimed, the registration number).
TValoriParte VoceRubricaParti(const TValoriParte &P);

// Puts P in the book: it replaces the entry with the same codice fiscale (or, for
// a party without one, the same surname, name and birth date); otherwise it is
// added at the end. Answers the entry's position.
int AggiungiARubricaParti(TRubricaParti &Rubrica, const TValoriParte &P);

// Whether Testo finds party P: every word of Testo, without regard to case, is in
// its surname, name or codice fiscale. An empty Testo finds every party.
bool ParteTrovata(const TValoriParte &P, const QString &Testo);
// The positions of the entries Testo finds, in book order.
QList<int> CercaInRubricaParti(const TRubricaParti &Rubrica, const QString &Testo);
