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
// The name typed for a new note, checked as the summary page checks it on
// confirmation: not empty, a valid file name (no separator, no "..", no reserved
// device name), no note of that name already saved. The path it gives never leaves
// the notes folder.
TNomeNotaNIR ControllaNomeNotaNIR(const QString &Nome);

// Saved notes are a few kilobytes: a file far larger is not opened.
inline constexpr qint64 MaxByteNotaNIR = 4LL * 1024 * 1024;
// The whole text of a saved note. Raises EKoError with a message naming the file
// when it does not exist, is far too large to be a note, or cannot be read.
QByteArray LeggiFileNota(const QString &FileXml);
