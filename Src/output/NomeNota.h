// The name a note is saved under: a plain file name inside the folder of saved
// notes, never a path that leads out of it.
#pragma once

#include "Src/model/FileNota.h"   // CartellaNoteNIR

#include <QString>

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
