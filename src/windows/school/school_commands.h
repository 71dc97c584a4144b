#pragma once

#include "core/school/school.h"

#include <QObject>

#include <functional>

class PlanGrid;
class PrintDialogs;
class QWidget;
class RoomClashWindow;
struct PrintFontState;
struct Services;

// The grid's commands for the whole school, in its context menu: the rooms
// held twice, every class printed in one job, and the school's web pages.
// Each reads every plan file of the working folder anew.
class SchoolCommands : public QObject {
    Q_OBJECT
public:
    // `classOnScreen` gives the class in the grid as it is now, unsaved
    // edits included.
    SchoolCommands(QWidget &window, PlanGrid &grid, Services &services, PrintDialogs &printDialogs,
                   PrintFontState &printFont, std::function<SchoolClass()> classOnScreen);

    void checkRooms();
    void printAll();
    void publishSite();

    RoomClashWindow *clashWindow() const { return m_clashWindow; }

private:
    QWidget &m_window;
    PlanGrid &m_grid;
    Services &m_services;
    PrintDialogs &m_printDialogs;
    PrintFontState &m_printFont;
    std::function<SchoolClass()> m_classOnScreen;
    RoomClashWindow *m_clashWindow = nullptr;
};
