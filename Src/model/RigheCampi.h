// Lines of text fields for the program's own files in the private folder (the
// parties' book, the archive's index): fields apart by a tab, any text allowed in a
// field, the tab, the line breaks and the backslash written escaped.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

QString RigaDiCampi(const QStringList &Campi);
// The fields of a line written by RigaDiCampi; nothing when an escape means
// nothing.
std::optional<QStringList> CampiDiRiga(const QString &Riga);

// The lines of a file's text, without their line ends ("\r\n" or "\n").
QStringList RigheDelTesto(const QString &Testo);

// Whether every word of Testo stands in Dove, without regard to case: how the
// lists kept in the private folder are searched as the user types. An empty Testo
// finds everything.
bool ParoleTrovate(const QString &Testo, const QString &Dove);
