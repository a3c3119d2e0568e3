// Notes to print in the tests: the model filled as the wizard leaves it and the
// records of the pages the run created.
#pragma once

#include "Src/model/RecordPagine.h"

#include <QByteArray>
#include <QString>

// An ordinary civil note (SICC) filed by the plaintiff, one lawyer, accented and
// markup-looking names; its final XML is at least 1,450 bytes (three barcode images).
TRecordNota NotaSICCTipica();

// Empties the model and sets the register, office and subject.
void PreparaNota(const QString &Sistema, const QString &CodOggetto = QString());

// A principal party as its page holds it.
TRecordParte ParteDiProva(TTipoParteNIR Tipo, const QString &Cognome, const QString &Nome,
                          int IdxNatura = 0);

// Two small GIF pictures named ckd.gif and unckd.gif written into Cartella.
void ScriviImmaginiCheckBox(const QString &Cartella);

// The text between the first occurrence of Da and the next occurrence of A
// (both excluded); empty when either is missing.
QString TraFrammenti(const QString &Testo, const QString &Da, const QString &A);
