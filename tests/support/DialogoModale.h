// Acting in a modal dialog that a step is about to open: the step runs its own
// event loop, so the action has to be waiting for the dialog before the step.
#pragma once

#include <QDialog>
#include <functional>

// Runs Azione on the next modal dialog of class Classe (or derived), once it is
// shown and active; a dialog still open two seconds after the action is closed,
// so that a failing test never hangs. Call it before the key that opens the dialog.
void AlProssimoDialogo(const std::function<void(QDialog *)> &Azione, const char *Classe);

// Shows D modally and, once it is up and active, runs Azione; a dialog still open
// after it is closed with -1. Answers the dialog's result.
int MostraEdEsegui(QDialog &D, const std::function<void()> &Azione);

template <class T> void AlProssimo(const std::function<void(T *)> &Azione)
{
    AlProssimoDialogo([Azione](QDialog *D) { Azione(static_cast<T *>(D)); }, T::staticMetaObject.className());
}
