// The print pipeline: the note's final XML, a fresh folder of the user's private
// print folder, the saved note and its information file, the check-box pictures,
// the barcode images and the two HTML pages, and the page handed to the browser. Every message goes
// through the interaction seam.
#pragma once

#include "Src/model/FileNota.h"
#include "Src/model/RecordPagine.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline const QString NomePaginaHTML = QStringLiteral("DAZAVUZI.html");
inline const QString NomePaginaPDF417HTML = QStringLiteral("DAZAVUZI_PDF417.html");
inline const QString PrefissoBarcodeNIR = QStringLiteral("DAZAVUZI");

struct TOpzioniStampa {
    // Folder holding ckd.gif and unckd.gif; empty: the program's folder (ExePath).
    QString CartellaImmagini;
    // Folder to print into; empty: a new sub-folder of the user's print folder
    // (CartellaStampeUtente).
    QString CartellaStampa;
    bool ApriBrowser = true;
    // What the note's XML file held when the run took the note (nothing: a new
    // note): the save asks before writing over a file changed since. Without it the
    // note is written as it is.
    std::optional<TImprontaNota> FileAtteso;
};

struct TEsitoStampa {
    bool Completata = false;          // pages written (and handed to the browser)
    bool CartellaNonCreata = false;   // no folder to print into: no page written (the note is saved)
    QByteArray TestoXML;              // the final text, once built
    QString Cartella;                 // the print's folder, once made
    QString Prefisso;                 // the images' prefix as returned by the writer
    int NumImmagini = 0;
    bool NotaSalvata = false;   // the note's XML was written under NoteBase
    // Not saved, nor printed: the file had changed on disk and the user would not
    // write over it, or another workstation was saving it.
    bool NotaNonSalvata = false;
    QString Errore;   // the message of an error raised inside, shown already
};

// The body of the print of Nota with the records of the pages of its run;
// NoteBase empty (or saving disabled, gNoOpenSave): the note is not saved. Stops
// after its message on the stated failures; any other error (a file that cannot
// be written, an encoding the XML cannot hold) is raised to the caller.
TEsitoStampa StampaNIR(const TNotaNIR &Nota, const TRecordNota &Pagine, const QString &NoteBase,
                       const TOpzioniStampa &Opzioni = {});
// The print of the note of the wizard run.
TEsitoStampa StampaNIR(const TRecordNota &Pagine, const QString &NoteBase,
                       const TOpzioniStampa &Opzioni = {});

// The print as the wizard runs it: busy pointer on, StampaNIR, an error raised
// inside shown in a message window, busy pointer off.
TEsitoStampa EseguiStampaNIR(const TNotaNIR &Nota, const TRecordNota &Pagine, const QString &NoteBase,
                             const TOpzioniStampa &Opzioni = {});
TEsitoStampa EseguiStampaNIR(const TRecordNota &Pagine, const QString &NoteBase,
                             const TOpzioniStampa &Opzioni = {});

// Writes the bytes of Text to FileName, replacing it whole or not at all.
void SaveXmlNirToFile(const QByteArray &Text, const QString &FileName);
// The note's information file: section "InfoExtra", keys "Sistema" and "Ufficio",
// and "TipoContributo" (the court-fee option) when TipoContributo is not negative.
void SalvaInfoNotaNIR(const QString &FileName, const QString &Sistema, const QString &Ufficio,
                      int TipoContributo = -1);
