// The program's wizard pages, one per state of the wizard, and the wizard that
// runs them.
#pragma once

#include "Src/dialogs/WizardNIR.h"

// The creators of the pages this version has; a state without a page is passed
// over by the wizard.
TPagineWiz PagineNIR();

// One run of the wizard with the program's pages, as the main window's note
// commands start it: NoteBase and NoteXml empty for a new note, else the saved
// note's path without extension and the bytes of its XML. The answer is not used.
bool AvviaNIRBarcode(const QString &NoteBase, const QByteArray &NoteXml, QWidget *Owner);
