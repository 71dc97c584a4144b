#pragma once

#include "core/today/today_header.h"
#include "windows/main_window/plan_window_controls.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class TPlanRecord;
class PrintCanvas;
class QSystemTrayIcon;
class QTimer;
class PrintDialogs;
class SchoolModel;
class PrintFont;
struct Services;

// Where the main window reaches the rest of the program.
struct MainWindowLinks {
    // "Historia": the history window, initialised again.
    std::function<void()> showHistory;
    // "Czcionka druku": the font chooser, storing a confirmed choice.
    std::function<void()> choosePrintFont;
    // The credit line: the about window.
    std::function<void()> showAbout;
    // The first step of "Koniec pracy": writing the run history.
    std::function<void()> recordRun;
};

// When the main window reaches the screen: when it is shown, or, as the
// program's own window, at once, before its controls are made, so that the
// desktop has the window while its contents are made for the first frame.
enum class FrameShown { WhenShown, BeforeControls };

// The main window: one class's timetable in the grid, the class boxes, the
// commands around them, the clock, today's header and the help and calendar
// panels. Its handlers call the school model for everything on disk; the
// program's wiring runs its start-up steps. Its controls are its own, made
// by PlanWindowControls; tests find them by their object names.
class Tplan_f : public QWidget, private PlanWindowControls {
    Q_OBJECT
public:
    Tplan_f(Services &services, PrintDialogs &printDialogs, PrintFont &printFont, SchoolModel &school,
            MainWindowLinks links, FrameShown frameShown = FrameShown::WhenShown, QWidget *parent = nullptr);

    // The window's own steps of the start-up sequence, in their order
    // (start_up_steps.cpp).
    void showTitle();
    void emptyClassLabel();
    void fillClassLists();
    void showTodayHeader();
    void emptyClassTexts();
    void applyPrintFont();
    void loadStartupPlan();
    void writeHeaderRow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createComponents();
    void createTrayIcon();
    void wireHandlers();
    void addGridCommands();

    // The handlers, by topic; the controls run each inside the guard.

    // The state timer, the class boxes, read and save (class_handlers.cpp).
    void showState();
    void onReadClicked();
    void onSaveClicked();
    void onLevelChanged();
    void onSectionChanged();
    // Opens the class the boxes name and shows its plan.
    void openNamedClass();
    // The grid's plan under the class's level and section.
    TPlanRecord recordOfGrid(const QString &level, const QString &section) const;
    bool askToSaveAnyway(const QString &question);

    // The unsaved edits before the class on screen gives way
    // (unsaved_edits.cpp).
    // Asks whether to save them, when the grid holds any: false when the
    // user stays with them (the class boxes then name the class on screen
    // again).
    bool settleUnsavedEdits();
    // Saves the grid as the class, asking first where another editor saved
    // or removed its file meanwhile, and offering to merge the other save;
    // true when written.
    bool saveGridAs(const QString &level, const QString &section);
    // Sets both class boxes without reading.
    void nameClassInBoxes(const QString &level, const QString &section);

    // Opens a class at a cell of the grid, in front (open_class.cpp).
    void openClassAt(const QString &level, const QString &section, int column, int row);

    // The print font, the print and its preview (print_handlers.cpp).
    void onPrintFontClicked();
    void onPrintClicked();
    void showPrintPreview();
    // The page of "Drukuj plan lekcji", with the stored print font.
    void drawPrintout(PrintCanvas &canvas);

    // The help and calendar panels and the credit line (panel_handlers.cpp).
    void onHelpClicked();
    void onCloseHelpClicked();
    void onCalendarClicked();
    void onCloseCalendarClicked();
    void onCreditClicked();

    // The companion programs, the history and the exit (end_handlers.cpp).
    void onHistoryClicked();
    void onBackupClicked();
    void onTasksClicked();
    void onExitClicked();
    // The fade-out of the exit.
    void Wygaszaj();

    Services &m_services;
    PrintDialogs &m_printDialogs;
    PrintFont &m_printFont;
    SchoolModel &m_school;
    MainWindowLinks m_links;

    QTimer *stateTimer = nullptr;
    QSystemTrayIcon *trayIcon = nullptr; // made once the window is first drawn
    // The class whose plan the grid shows, as the boxes named it when read
    // or saved.
    struct ClassName {
        QString level;
        QString section;
    };
    ClassName m_classOnScreen;
    TodayHeader Today;
};

// The opacities Wygaszaj goes through, 255 down to 10.
QList<int> wygaszajOpacities();
