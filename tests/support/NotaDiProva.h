// Notes for the tests and the benchmarks, built into the note of the wizard run as
// the pages leave it: one way to start a note, named starting points on top of it,
// and the pieces a page adds (parties, lawyers, titles, goods, rights).
#pragma once

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordPagine.h"

#include <QByteArray>
#include <QString>

// ---------------------------------------------------------------- starting a note

// The model emptied as a wizard run starts it (the session values as at start-up,
// the identifier counters reset), with the register and the subject of the note.
void NuovaNota(const QString &Sistema, const QString &CodOggetto = QString());

// NuovaNota filed by the plaintiff or creditor ("AT") at the office 0580910099.
void NotaDelCreditore(const QString &Sistema, const QString &CodOggetto = QString());

// NuovaNota with the head of the printed page as the first pages leave it: office
// 0580910098 "TRIBUNALE ORDINARIO DI ROMA", the subject's rite and descriptions,
// filed by the plaintiff with a citation at first degree.
void NotaDaStampare(const QString &Sistema, const QString &CodOggetto = QString());

// A plaintiff-filed note of Sistema: act "R", first degree, subject 140999,
// plaintiff ROSSI MARIO, defendant ACME SPA, one lawyer, the fee paid.
void NotaBase(const QString &Sistema);

// An ordinary civil note (SICC) filed by the plaintiff, one lawyer, accented and
// markup-looking names; its final XML is at least 1,450 bytes (three barcode
// images). Answers the records of its pages.
TRecordNota NotaSICCTipica();

// ---------------------------------------------------------------- parties and lawyers

// A party with its nature resolved from the code (index and description).
TValoriParte Persona(const QString &Cognome, const QString &Nome = QString(),
                     const QString &CodNatura = QStringLiteral("PFI"));
// Stores a party as its page does: the first of a side is the principal one.
// Answers the identifier given.
QString AggiungiParte(TTipoParteNIR Lato, TValoriParte P);
// The principal party of a side stored as its page commits it, and the page's
// record of it.
TRecordParte ParteDiProva(TTipoParteNIR Tipo, const QString &Cognome, const QString &Nome, int IdxNatura = 0);

// A lawyer domiciled in VIA ROMA 1, 00100 ROMA (RM).
TDatiAvvocato Avvocato(const QString &Cognome, const QString &CodiceFiscale = QString(),
                       const QString &Nome = QStringLiteral("LUCA"));
// Appends a lawyer with the codice fiscale "CF" + surname and a card number.
void AggiungiAvvocato(const QString &Cognome, const QString &Nome = QStringLiteral("LUCA"));

// ---------------------------------------------------------------- enforcement lists

// An immovable good with the least the goods dialog asks for; answers its identifier.
QString AggiungiBeneImmobile(const QString &Descrizione);
void AggiungiCatasto(const QString &IdBene, const QString &Foglio);
void AggiungiDiritto(const QString &IdParte, const QString &IdBene, int IdxTipo,
                     const QString &Frazione = QStringLiteral("1"),
                     const QString &Totale = QStringLiteral("2"));
void AggiungiBeneMobile(const QString &IdParte, int IdxTipo, const QString &Descrizione,
                        Currency Valore = Currency());
void AggiungiTitolo(const QString &IdCreditore, int IdxTipo, const QString &Descrizione);

// ---------------------------------------------------------------- the pages and the text

// The records of every page the note's path visits, each as it starts from the note.
TRecordNota PagineDellaNota(const TNotaNIR &Nota = gNota);

// The final text of the note of the wizard run, as saved and encoded into the
// barcodes: with the records of every page its path visits, or with the given ones.
QByteArray TestoNota();
QByteArray TestoNota(const TRecordNota &Pagine);
