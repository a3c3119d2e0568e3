// The reference tables the pages choose from (judicial offices, ministerial
// subjects, court fee and its bands, municipalities, nations) and the lawyers'
// address book. Each table is a process-wide list filled from its text file;
// the pages read the lists directly and never change them.
#pragma once

#include "CodiceFiscale.h"
#include "Ctrls/KoLib.h"

#include <QList>
#include <QString>

struct TUffGiudEle {
    QString CodGruppo;        // first level of the office tree: key ...
    QString DesGruppo;        // ... and caption
    QString DesSottogruppo;   // second level of the tree
    QString CodUfficio;       // the ministry's office code written into the note
    QString DesUfficio;       // the office name shown and printed
    bool Utente = false;      // added by the user (UfficiUtente.h), not delivered
};
using TGlobUffGiud = QList<TUffGiudEle>;

struct TOggMinEle {
    QString DesRuolo;
    QString DesMateria;
    QString CodOggMT;   // "01 1.10.001": rite, blank, subject code as d.dd.ddd
    QString DesOggetto;
    QString DesOggettoAlt;
    QString DesOggettoGDP;   // description for the justice of the peace; empty = not a GDP subject
};
using TGlobOggMin = QList<TOggMinEle>;

struct TContribUnifEle {
    QString Descrizione;
    QString Note;
    QString Normativa;
    QString TipoCalcolo;   // "1".."4" (band multiplier kind), "E", "F", "N"
    Currency ImportoFisso;
    Currency ImportoAggiuntivo;
};
using TGlobContribUnif = QList<TContribUnifEle>;

struct TContribUnifScaglioniEle {
    QString DesScaglione;
    QString Intestazione;   // "S": a heading row that cannot be chosen
    Currency Limite;
    Currency Importo;
};
using TGlobContribUnifScaglioni = QList<TContribUnifScaglioniEle>;

struct TAvvocatoEle {
    QString Versione;   // record layout read from the file: "00001" or "00002"
    QString Cognome;
    QString Nome;
    QString CodiceFiscale;
    QString Indirizzo;
    QString Comune;
    QString Cap;
    QString Provincia;
    QString EMail;
    QString Pec;
    QString TesseraNumero;
    QString NumAvvocato;
    bool Studio = false;   // one of the office's own lawyers (LeggiAvvocatiStudio)
};
using TGlobAvvocati = QList<TAvvocatoEle>;

struct TComuneEle {
    QString DesComune;
    QString Provincia;
    QString CodCatastale;
    QString Campo4;   // kept as read; our file writes "1" for a current municipality, "0" for a former one
};
using TGlobComuni = QList<TComuneEle>;

struct TNazioneEle {
    QString DesNazione;
    QString CodNazione;
};
using TGlobNazioni = QList<TNazioneEle>;

extern TGlobUffGiud GlobUffGiud;
extern TGlobOggMin GlobOggMin;
extern TGlobContribUnif GlobContribUnif;
extern TGlobContribUnifScaglioni GlobContribUnifScaglioni;
extern TGlobAvvocati GlobAvvocati;
extern TGlobComuni GlobComuni;
extern TGlobNazioni GlobNazioni;

// Loaders: each empties its table and fills it again from FileName (start-up passes
// ExePath + "Uffici.txt" and so on). A missing file gives an empty table without a
// message; malformed lines never stop a load. A file that cannot be a table of ours
// (far too large, not text) is not read, one in UTF-8 is read as UTF-8, and lines
// shorter than the layout give empty fields: each with a message naming the file.
// The busy pointer is shown meanwhile.
void RiempiUffGiud(const QString &FileName);
// Puts offices in the order of the office tree: group key (padded with "0" to two
// characters), sub-group and name in upper case; offices with equal keys keep their
// order.
void OrdinaUffGiud(TGlobUffGiud &Uffici);
void RiempiContribUnif(const QString &FileName);
void RiempiContribUnifScaglioni(const QString &FileName);
void RiempiComuni(const QString &FileName);
void RiempiNazioni(const QString &FileName);
// System: the register code of the note ("SICC", "SIL", "SIVG", "SIEC", "GDP");
// any other code, "APC" included, leaves the table empty.
void RiempiOggMin(const QString &System, const QString &FileName);
// The same list returned, GlobOggMin and the busy pointer untouched. Avvisi false:
// a damaged file is read as far as it can be without a word (a reading away from
// the windows).
TGlobOggMin LeggiOggMin(const QString &System, const QString &FileName, bool Avvisi = true);
// The lists of several registers, in their order, from one reading of the file.
QList<TGlobOggMin> LeggiOggMin(const QStringList &Sistemi, const QString &FileName, bool Avvisi = true);
// The address book in the private folder (UTF-8), with the marks of the office's
// own lawyers from the file beside it. A missing or unreadable book raises
// EKoError; start-up swallows it.
void RiempiAvvocati(const QString &FileName);
// Replaces FileName with GlobAvvocati in layout "00002". A field holding a character
// that Windows-1252 cannot represent raises EKoError and leaves the file untouched,
// rather than storing a changed name. Write errors raise EKoError too. The marks of
// the office's own lawyers are written after the book, beside it.
void SalvaAvvocati(const QString &FileName);

// Which lawyers of the address book are the office's own (TAvvocatoEle::Studio).
// The mark lives in a small file beside the book, "AvvocatiStudio.txt", and not in
// the book's lines: those keep the fixed layout every version of the program reads
// and writes, so an older program still reads the book without a warning, and a
// book it saves only loses the marks, never a lawyer. The marks' file beside the
// book FileRubrica (same folder):
QString FileAvvocatiStudio(const QString &FileRubrica);

// Marks the entries of Rubrica that the marks' file beside FileRubrica names: the
// same surname, name and codice fiscale, without regard to case or to blanks at the
// ends (a lawyer changed by another program loses the mark rather than passing it to
// someone else). Never raises: a missing or unreadable file marks nobody.
void LeggiAvvocatiStudio(const QString &FileRubrica, TGlobAvvocati &Rubrica);

// Writes the marks of Rubrica beside FileRubrica: UTF-8, replaced whole (written
// aside and renamed), a comment line and then one lawyer a line, surname, name and
// codice fiscale separated by TAB. With nobody marked and no file there, nothing is
// written. Raises EKoError when the file cannot be written.
void SalvaAvvocatiStudio(const QString &FileRubrica, const TGlobAvvocati &Rubrica);

// The reference files missing from Cartella (the program's folder), in a message
// naming them for the user; empty when every file is there. The loaders themselves
// stay silent about a missing file.
QString MessaggioTabelleMancanti(const QString &Cartella);

// Index of the first GlobOggMin entry whose CodOggMT equals Key exactly, or -1.
int TrovaOggMin(const QString &Key);
// Index of the first municipality (nation) whose name, in upper case, equals Nome in
// upper case, or -1. Used by the codice fiscale calculator to find the place code.
int TrovaComune(const QString &Nome);
int TrovaNazione(const QString &Nome);
