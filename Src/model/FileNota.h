// The files of a saved note: the path a new note gets from the name typed on the
// summary page, and the reading of a saved note handed to the readers.
#pragma once

#include <QByteArray>
#include <QString>

// The folder of the saved notes: PrivatePath + "Note".
QString CartellaNoteNIR();

struct TNomeNotaNIR {
    QString Messaggio;   // why the name cannot be used; empty when it can
    QString Base;        // the note's path without ".xml", inside CartellaNoteNIR()
};
// True when Nome can name a saved note: a valid file name (IsFileNameValid) that
// holds no folder separator, is not "." or "..", and names a file directly inside
// the notes folder.
bool NomeNotaValido(const QString &Nome);

// Cartella + separator + Nome: the saved note's path without extension (NoteBase).
// Raises EKoError when Nome is not a valid note name.
QString NoteBaseDaNome(const QString &Cartella, const QString &Nome);

// A note of that name is already saved in Cartella (its ".xml", the name cleaned
// as file names are).
bool NotaGiaSalvata(const QString &Cartella, const QString &Nome);

// The name typed for a new note, checked as the summary page checks it on
// confirmation: not empty, a valid note name, no note of that name already saved.
// The path it gives never leaves the notes folder.
TNomeNotaNIR ControllaNomeNotaNIR(const QString &Nome);

// What a note's XML file held when the run took the note: nothing for a new note,
// the digest of the bytes read for a reopened one. A notes folder may be shared by
// several workstations: the save compares this with the file on disk.
struct TImprontaNota {
    bool Esiste = false;
    QByteArray Digest;   // SHA-256 of the file's bytes
    friend bool operator==(const TImprontaNota &, const TImprontaNota &) = default;
};
TImprontaNota ImprontaDiTesto(const QByteArray &Testo);
// The file as it is now (Esiste false when there is none). Raises EKoError when it
// exists and cannot be read.
TImprontaNota ImprontaSuDisco(const QString &FileXml);

// Saved notes are a few kilobytes: a file far larger is not opened.
inline constexpr qint64 MaxByteNotaNIR = 4LL * 1024 * 1024;
// The whole text of a saved note. Raises EKoError with a message naming the file
// when it does not exist, is far too large to be a note, or cannot be read.
QByteArray LeggiFileNota(const QString &FileXml);
