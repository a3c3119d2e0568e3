// "Dazavuzi --measure-startup": how long the program takes from main() to the first
// frame of the main window, and what the time went to. The program then closes by
// itself; the start-up benchmark runs it this way.
#pragma once

#include <cstdint>

class QWidget;

namespace MisuraAvvio {

// True when "--measure-startup" is among the arguments; from then on the steps count.
// Called first thing in main().
bool Attiva(int Argc, char **Argv);
bool InCorso();

// The end of one step of start-up; nothing when not measuring.
void Segna(const char *Passo);

// Once Finestra has drawn its first frame on screen: prints the steps on standard
// output and ends the event loop. Nothing when not measuring.
void AllaPrimaImmagine(QWidget *Finestra);

// The steady clock in nanoseconds, the one the printed "monotonic_ns" line uses.
std::int64_t OraNs();

}   // namespace MisuraAvvio
