// Driving the pages and pickers of the case as the user does: a modal window is
// shown, and once it is up and active the test presses keys on it.
#pragma once

#include "tests/support/DialogoModale.h"
#include "tests/support/InterazioneTest.h"

#include <QApplication>
#include <QDialog>
#include <QString>
#include <ostream>
#include <functional>
#include <gtest/gtest.h>

class QAbstractButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Shows D modally, runs Azione once it is active, and answers its result. A window
// still open two seconds after the action is closed, so that a failing test never
// hangs.
int Mostra(QDialog &D, const std::function<void()> &Azione);

// Presses B by its accelerator (Alt and the letter after "&" in its text) and waits
// until the click has been handled: the platform clicks a moment after the key.
void Premi(QAbstractButton *B);

// The text of a node, trimmed ("" for null).
QString Testo(const QTreeWidgetItem *N);
// The selected node of a tree (null when none is selected).
QTreeWidgetItem *Selezionato(const QTreeWidget *T);
// The widget that has the keyboard focus.
inline QWidget *Fuoco() { return QApplication::focusWidget(); }

// The note model emptied, the register set, a clean start of the wizard; the
// program and private folders pointed at the test's own.
class TPaginaCausa : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TInterazioneTest Utente;
};

// Readable failures.
inline void PrintTo(const QString &S, std::ostream *O) { *O << '"' << S.toStdString() << '"'; }
