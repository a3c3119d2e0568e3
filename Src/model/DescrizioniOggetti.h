// The descriptions of the subjects of every register, as the subject page shows
// them, looked up by register and subject: for lists of notes of any register
// (the archive) where the list of one register (GlobOggMin) is not enough. Built
// without a word on a damaged file (the subject page says it where it reads the
// table), so that it can be built away from the windows; then only read, from any
// thread.
#pragma once

#include <QHash>
#include <QString>

class TDescrizioniOggetti {
public:
    // The subjects of FileOggetti ("oggetti.txt") for every register that has them.
    static TDescrizioniOggetti DaFile(const QString &FileOggetti);

    // The description of the subject of a note of register Sistema: its rite and
    // code (a note without its rite takes the code's first digit, as a reopened
    // note does). Empty when the register's list does not hold it.
    QString Descrizione(const QString &Sistema, const QString &CodRuolo, const QString &CodOggetto) const;

private:
    QHash<QString, QString> FDescrizioni;   // register, blank, subject key
};
