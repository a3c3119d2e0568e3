// Qt's own windows and buttons (the file dialog, the standard buttons, the context
// menu of a text box) speak the user's language only when Qt's translations are
// loaded; the program's own texts are Italian already.
#pragma once

#include <QString>

class QCoreApplication;

// Loads Qt's Italian translations from Cartella (empty: where Qt keeps them) into
// App. Answers whether they were found; without them the standard windows stay
// in English and the program goes on.
bool CaricaTraduzioniQt(QCoreApplication &App, const QString &Cartella = QString());
