// Reopening a saved note: the register and office from the note's information
// file, the XML read back into a new note. The wizard and the reprint both start
// here; nothing in it shows a window or changes the note of the wizard run: the
// caller makes the note read its own (AdottaNotaRiaperta).
#pragma once

#include "FormDlGenericNIRDati.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct TRiaperturaNIR {
    // Where the note is saved back. Empty when the note must be saved under a new
    // name: a note that did not come from the chosen file never replaces it.
    QString NoteBase;
    bool Letto = false;   // the XML was read back (gNIRLettoXmlSave)
    // Why the note starts as a new one and will not be saved back over its file;
    // empty when it is reopened normally (or is new).
    QString Avviso;
    // The court fee read back is exempt but neither the note nor its information
    // file says which exemption: the caller asks the user (ImpostaEsenzione).
    bool EsenzioneDaChiedere = false;
    // The note reopened: empty for a new note, the register and office alone when
    // the XML could not be read.
    TNotaNIR Nota;
};

// The note a run starts from: a new one; or, for a saved note (NoteBase and
// NoteXml not empty), the register and office from NoteBase + ".ini" (or, when that
// file says nothing, from an enforcement note's own XML), the XML read back by the
// reader of the register, the rite from the subject, and the court-fee option of a
// standard register from the information file. A malformed XML raises the
// reader's error.
TRiaperturaNIR RiapriNotaNIR(const QString &NoteBase, const QByteArray &NoteXml);

// The XML of a saved note read by the reader of the register of Partenza (the
// note it is read into): LeggiXMLNIR_APC, LeggiXMLNIR_SIEC or LeggiXMLNIR, with
// their errors.
std::optional<TNotaNIR> LeggiNotaDelSistema(const QByteArray &NoteXml, const TNotaNIR &Partenza);

// The wizard's preparation with the note reopened: PulisciNIR, ResetIdNIR, R.Nota
// made the note of the run (AdottaNotaLetta), gNIRLettoXmlSave as R.Letto.
void AdottaNotaRiaperta(const TRiaperturaNIR &R);

// The question a reopened note asks when its court fee is exempt without saying
// which exemption (EsenzioneDaChiedere): the caller asks it, and hands the answer
// (1 or 2, the button chosen) to RispostaEsenzioneNIR, which sets
// gNIRContribUni.Tipo.
struct TDomandaNIR {
    QString Testo;
    QString Bottone1, Bottone2;
};
TDomandaNIR DomandaEsenzioneNIR();
void RispostaEsenzioneNIR(int Risposta);

// The register and office a note carries in its own XML: an enforcement note's
// document names its office; a standard note carries neither. Empty values when the
// text says nothing (or is not XML).
struct TInfoExtra;
TInfoExtra InfoExtraDaXml(const QByteArray &NoteXml);

// The information file of Nota as the print writes it: register, office, the
// court-fee option chosen (TipoContributo, -1 when not known) and, for the
// registers whose XML gives the address of the first lawyer only (SIEC, APC), the
// addresses of the others, which the lawyers page asks of every lawyer and the
// printout shows.
TInfoExtra InfoExtraDellaNota(const TNotaNIR &Nota, int TipoContributo);
