// Keyboard steps shared by the widget tests.
#pragma once

#include <QStringList>
#include <Qt>

class QWidget;

// Alt + K in the window of Finestra, as a user presses a button's accelerator. The
// window is made active and the focus awaited first (a dialog closed a moment ago
// may still hold the activation). A button pressed by its accelerator clicks when
// it is released, a moment later: returns once no button of the window is held
// down, so that the click, and any dialog it opened, is over however loaded the
// machine is.
void PremiAcceleratore(QWidget *Finestra, Qt::Key K);

// The accelerator letters (upper case) of the labels and buttons of Finestra that
// a user sees, one per control: a letter twice is a key that reaches neither.
QStringList AcceleratoriVisibili(QWidget *Finestra);

// What is wrong with the Alt letters of the window Finestra, one line a fault
// (empty: nothing): two enabled controls that claim the same letter (the key then
// reaches neither), and a labelled field or a button that has no letter. Every
// page of every stacked panel and tab of the window is looked at in turn, as the
// user can bring each to the front.
QStringList ProblemiAcceleratori(QWidget *Finestra);
