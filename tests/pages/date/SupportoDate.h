// What the tests of the dates page share: a note at the dates page, the page shown
// as the wizard shows it, and the calculator it opens.
#pragma once

#include "Src/pages/causa/FormDlContributoUnif.h"
#include "Src/pages/causa/FormDlNIRDateEstremiVersamento.h"

#include <QAbstractButton>
#include <QString>
#include <functional>

// Empties the model and sets register, act and subject, the register page passed.
void NotaDate(const QString &Sistema, const QString &Atto, const QString &Oggetto = QString());

// The delivered fee tables, loaded once.
void CaricaTabelleContribUni();

// Shows D modally and runs Azione on it once it is the active window; whatever the
// action leaves open is closed later, so a failing test never hangs. Answers exec().
int Mostra(QDialog &D, const std::function<void()> &Azione);

// Runs Azione on the calculator the page is about to open (call it before the key
// that opens it).
void SulCalcolo(const std::function<void(TFrmDlContributoUnif &)> &Azione);

// Presses Alt+Lettera on W's window.
void Alt(QWidget *W, char Lettera);

// Presses B by its accelerator and waits for its click to be over (a button
// clicks a moment after its accelerator; a modal dialog it opens is closed by then).
void Premi(QAbstractButton *B);

// Types S in the focused control, key by key.
void Digita(const QString &S);

// Chooses fee option Voce with the keyboard: the group's accelerator, then arrows.
void ScegliOpzione(TFrmDlNIRDateEstremiVersamento &P, int Voce);

// The record as one line, so that two records compare with a readable difference.
QString Descrivi(const TRecordDateVersamento &R);
