/*
 * Loads Qt's Polish base translation from Qt's installed translations folder.
 */
#include "core/shared/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installQtPolish(QCoreApplication &application)
{
    // Parented to the application, which deletes it even when loading fails.
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}
