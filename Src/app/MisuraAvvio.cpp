/*
 * Times start-up on request. Attiva reads the clock once, Segna appends a named time for each
 * step, and AllaPrimaImmagine watches the native window. At its first expose the watcher adds a
 * final step, prints every step and quits the event loop. All the state lives in the file's
 * globals, so nothing is recorded unless Attiva found the flag.
 */
#include "MisuraAvvio.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace MisuraAvvio {

namespace {

struct TPasso {
    const char *Nome;
    std::int64_t Ns;
};

bool gAttiva = false;
std::int64_t gInizio = 0;
std::vector<TPasso> gPassi;

void Stampa(std::int64_t Fine)
{
    std::printf("Avvio fino alla prima immagine della finestra principale: %.1f ms da main()\n",
                double(Fine - gInizio) / 1e6);
    // Each line shows the time since the step before. With steps at 5e6 and 12e6 ns after the
    // start, it prints 5.0 and 7.0 ms.
    std::int64_t Prima = gInizio;
    for (const TPasso &P : gPassi) {
        std::printf("  %-34s %7.1f ms\n", P.Nome, double(P.Ns - Prima) / 1e6);
        Prima = P.Ns;
    }
    std::printf("main_ns %lld\nmonotonic_ns %lld\n", static_cast<long long>(gInizio),
                static_cast<long long>(Fine));
    std::fflush(stdout);
}

// Waits for the window's first expose: the frame is drawn and handed to the screen
// while that event is handled, so the clock is read once the event loop is back.
class TOsservatore : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *O, QEvent *E) override
    {
        if (E->type() == QEvent::Expose && static_cast<QWindow *>(O)->isExposed()) {
            // Removed at once, so later exposes neither print again nor quit twice.
            O->removeEventFilter(this);
            // Deferred until the event loop is back, which is after the frame has been handed
            // over.
            QTimer::singleShot(0, this, [this] {
                Segna("prima immagine");
                // Segna has just appended, so the last entry holds the final time.
                Stampa(gPassi.back().Ns);
                deleteLater();
                QCoreApplication::quit();
            });
        }
        // The window still handles its own expose.
        return false;
    }
};

}   // namespace

std::int64_t OraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool Attiva(int Argc, char **Argv)
{
    for (int i = 1; i < Argc; ++i)
        if (std::strcmp(Argv[i], "--measure-startup") == 0) gAttiva = true;
    if (gAttiva) gInizio = OraNs();
    return gAttiva;
}

bool InCorso() { return gAttiva; }

void Segna(const char *Passo)
{
    if (gAttiva) gPassi.push_back({Passo, OraNs()});
}

void AllaPrimaImmagine(QWidget *Finestra)
{
    if (!gAttiva) return;
    Finestra->winId();   // the native window exists from here on
    // The watcher belongs to the window, so it goes away with it if no expose ever comes.
    Finestra->windowHandle()->installEventFilter(new TOsservatore(Finestra));
}

}   // namespace MisuraAvvio
