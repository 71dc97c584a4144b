#include "windows/program/application_setup.h"

#include "core/shared/qt_translation.h"
#include "windows/shared/accessibility.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include <utility>

void setUpApplication(QApplication &application)
{
    installQtPolish(application);

    // The program's faces are Windows's own; where one is missing (as on
    // Linux), a free face of the same metrics or look takes its place. Qt
    // turns to a substitute only for a face it does not find, so the faces
    // are not looked up here: asking the font database for one reads every
    // installed face, a large share of the start-up.
    // MS Sans Serif, the grid's face, is a bitmap face that Windows may not
    // hand to Qt; its scalable twin of the same widths stands in there.
    const std::pair<QString, QStringList> standIns[] = {
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")}},
    };
    for (const auto &[face, standIn] : standIns)
        QFont::insertSubstitutions(face, standIn);
    installAccessibility();
}
