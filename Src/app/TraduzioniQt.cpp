#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool CaricaTraduzioniQt(QCoreApplication &App, const QString &Cartella)
{
    const QString Dove = Cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : Cartella;
    // Owned by the application: the texts are looked up for as long as it runs.
    auto *T = new QTranslator(&App);
    // qtbase_it carries the file dialog, the message boxes and the standard buttons.
    if (!T->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                 Dove)) {
        delete T;
        return false;
    }
    return QCoreApplication::installTranslator(T);
}
