#pragma once

#include "core/today/today_header.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class ClickableLabel;
class TPlanRecord;
class PrintCanvas;
class PlanGrid;
class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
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
// program's wiring runs its start-up steps.
class Tplan_f : public QWidget {
    Q_OBJECT
public:
    Tplan_f(Services &services, PrintDialogs &printDialogs, PrintFont &printFont, SchoolModel &school,
            MainWindowLinks links, FrameShown frameShown = FrameShown::WhenShown, QWidget *parent = nullptr);

    // The controls, in the window's creation order.
    QToolButton *exitButton;
    QToolButton *saveButton;
    QToolButton *printButton;
    QLabel *classCaption;
    QLabel *changesIcon;
    QLabel *changesLabel;
    QLabel *classLabel;
    QToolButton *helpButton;
    QFrame *todayFrame;
    QLabel *dateLabel;
    QLabel *nameDayLabel;
    QToolButton *calendarButton;
    QLabel *programCaption;
    QToolButton *readButton;
    ClickableLabel *creditLabel;
    QToolButton *printFontButton;
    QToolButton *tasksButton;
    QLabel *clockLabel;
    QToolButton *backupButton;
    QToolButton *historyButton;
    PlanGrid *grid;
    QFrame *calendarPanel;
    QFrame *calendarFrame;
    QCalendarWidget *monthCalendar = nullptr; // made when first shown
    QPushButton *closeCalendarButton;
    QComboBox *sectionBox;
    QComboBox *levelBox;
    QFrame *helpPanel;
    QPushButton *closeHelpButton;
    QPlainTextEdit *helpText = nullptr; // made when the help is first shown
    QTimer *stateTimer;
    QSystemTrayIcon *trayIcon = nullptr; // made once the window is first drawn

    // The unsaved-changes flag of the grid.
    bool Modified = false;
    TodayHeader Today;

    // The window's own steps of the start-up sequence, in their order.
    void showTitle();
    void emptyClassLabel();
    void fillClassLists();
    void showTodayHeader();
    void emptyClassTexts();
    void applyPrintFont();
    void loadStartupPlan();
    void writeHeaderRow();

    // The handlers; the controls run each inside the guard.
    void showState();
    void onExitClicked();
    void onHelpClicked();
    void onCloseHelpClicked();
    void onCalendarClicked();
    void onCloseCalendarClicked();
    void onCreditClicked();
    void onReadClicked();
    void onSaveClicked();
    void onPrintFontClicked();
    void onPrintClicked();
    void showPrintPreview();
    void onHistoryClicked();
    void onBackupClicked();
    void onTasksClicked();
    void onLevelChanged();
    void onSectionChanged();
    void onCharacterKey();

    // The opacities Wygaszaj goes through, 255 down to 10.
    static QList<int> wygaszajOpacities();
    // The fade-out of the exit.
    void Wygaszaj();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void createPanels();
    void createHelpText();
    void createComponents();
    void createTrayIcon();
    QList<QWidget *> focusOrder() const;
    void setUpKeyboard();
    void wireHandlers();

    void createMonthCalendar();
    // Opens the class the boxes name and shows its plan.
    void openNamedClass();
    TPlanRecord recordOfGrid() const;
    bool askToSaveAnyway(const QString &question);
    void addGridCommands();
    // The page of "Drukuj plan lekcji", with the stored print font.
    void drawPrintout(PrintCanvas &canvas);

    Services &m_services;
    PrintDialogs &m_printDialogs;
    PrintFont &m_printFont;
    SchoolModel &m_school;
    MainWindowLinks m_links;
};
