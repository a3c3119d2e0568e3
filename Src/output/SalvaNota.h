// The save of a note into a notes folder that other workstations may share (a
// network folder mounted by two PCs of one office).
#pragma once

#include "Src/model/FileNota.h"

#include <QString>

#include <optional>

struct TInfoExtra;

enum class TEsitoSalvaNota {
    Salvata,
    Rifiutata,   // the file changed on disk and the user would not write over it
    Occupata,    // another workstation held the note's lock too long (its message shown)
};

// How long a save waits for another workstation's save of the same note (tests
// shorten it).
inline int AttesaBloccoNotaMs = 10000;

// Writes the note's XML (NoteBase + ".xml") and its information file (".ini").
// With Atteso, only while the XML on disk is still what the run took: a file changed
// since, removed, or a note of that name saved meanwhile is written over only after
// the user's "Sì" ("No" is the default). The check and the writing are made under a
// lock file beside the note, so two workstations never both find the file unchanged
// and write one over the other; the lock is not held while the user is asked.
// Without Atteso the files are written as they are (callers that do not track them).
// Errors in writing are raised; XmlScritto (when given) says whether the XML had
// been written before the error.
TEsitoSalvaNota SalvaNotaNIR(const QString &NoteBase, const QByteArray &TestoXML, const TInfoExtra &Info,
                             const std::optional<TImprontaNota> &Atteso, bool *XmlScritto = nullptr);

// The question asked when the note's file is not as the run took it.
QString DomandaNotaCambiata(const QString &NoteBase, const TImprontaNota &Atteso,
                            const TImprontaNota &SuDisco);
