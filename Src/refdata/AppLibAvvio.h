// What start-up fixes for the whole run: the program and private folders, the
// settings file and its two settings, the window scaling ratio; and the small INI
// files the program keeps (the settings, the information file beside each note).
#pragma once

#include "Ctrls/KoLib.h"

#include <QList>
#include <QString>

extern QString ExePath;   // folder of the executable, trailing separator
// ExePath, or the executable's folder while start-up has not set it (tools, tests).
QString CartellaProgramma();
extern QString PrivatePath;    // the user's private folder, trailing separator
extern QString StartIniFile;   // PrivatePath + "Dazavuzi.ini"
extern bool gNoOpenSave;       // no reopening, no saving of notes

// ExePath from the executable's folder; PrivatePath from
// CartellaPrivataUtente("Dazavuzi") (KoCartelleUtente.h), else ExePath;
// StartIniFile beside it.
void ImpostaPercorsi(const QString &CartellaEseguibile);

struct TImpostazioniAvvio {
    int Zoom = 100;
    bool NoOpenSave = false;
};
// "ParametriGenerali": "Zoom" (integer, 100 when missing or not a number) and
// "NoOpenSave" (exactly "S" to set it). Never creates the file.
TImpostazioniAvvio LeggiImpostazioniAvvio(const QString &IniFile);

// The magnification table of the display options.
TRapportoRes CalcolaRapportoRes(int Zoom);
void CalcolaRapportoRes(int Zoom, TRapportoRes &Ratio);
// The ratio every window is scaled by, from the screen's dots per inch; the zoom
// counts only at 96.
TRapportoRes RapportoResPerSchermo(int Dpi, int Zoom);

// ---- INI files: "[Section]" lines and "Key=Value" lines. Sections and keys are
// found ignoring case; blanks around keys and values do not count.
QString IniLeggiStringa(const QString &File, const QString &Sezione, const QString &Chiave,
                        const QString &Default = QString());
int IniLeggiIntero(const QString &File, const QString &Sezione, const QString &Chiave, int Default);
// Rewrites the file (created when missing) with the key set, every other line kept.
// Raises EKoError when the file cannot be written.
void IniScriviStringa(const QString &File, const QString &Sezione, const QString &Chiave,
                      const QString &Valore);
void IniScriviIntero(const QString &File, const QString &Sezione, const QString &Chiave, int Valore);

// ---- the information file beside a saved note: NoteBase + ".ini", "InfoExtra"

// The address of a lawyer that the note's own XML does not carry, with the
// codice fiscale of the lawyer it belongs to.
struct TRecapitoInfoExtra {
    QString CodiceFiscale;
    QString Indirizzo;
    QString Cap;
    QString Comune;
    QString Provincia;
    bool operator==(const TRecapitoInfoExtra &) const = default;
};

struct TInfoExtra {
    QString Sistema;   // register of the note
    QString Ufficio;   // code of the judicial office
    // The court-fee option chosen (TContribUni.Tipo), -1 when not known. The XML of
    // a standard register says only "exempt"; this keeps which exemption it was.
    int TipoContributo = -1;
    // The addresses of the note's lawyers from the second on, in their order, where
    // the XML of the register carries only the first lawyer's: one section
    // "Avvocato2", "Avvocato3" ... each, written only when there is one.
    QList<TRecapitoInfoExtra> AltriAvvocati;
};
TInfoExtra LeggiInfoExtra(const QString &IniFile);   // a missing file gives empty values
void ScriviInfoExtra(const QString &IniFile, const TInfoExtra &Info);
