// Generated notes saved into a folder as the print saves them: the final XML and
// the information file of each, named by the note's number ("00042.xml").
#pragma once

#include <QString>

// Writes note Indice of the sequence of Seme as Cartella + its number + ".xml" and
// ".ini"; answers the note's path name ("SICC tipo 1"). Raises EKoError when the
// note has no document or cannot be written.
QString SalvaNotaGenerata(const QString &Cartella, int Indice, unsigned Seme);
