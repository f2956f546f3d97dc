/*
 * Loads Qt's Hungarian translation from Qt's translations directory into the application.
 */
#include "base/gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtHungarian(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_hu"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted at once.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
