#pragma once

#include <QList>

class ClickableLabel;
class PanelFocus;
class PlanGrid;
class QCalendarWidget;
class QComboBox;
class QDate;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The main window's controls as its design lays them out: each at its pixel
// position, with its text, picture and accessible name, and an object name
// by which tests and tools find it. The window holds them as its own private
// members, the way a Qt form class inherits its generated controls.
class PlanWindowControls {
public:
    // Makes the controls in the window, in the window's creation order.
    void buildControls(QWidget &window);
    // The help's memo, made when the help is first shown.
    void createHelpText();
    // The month calendar, made when the calendar panel is first shown, on
    // the given day when it is one.
    void createMonthCalendar(const QDate &today);
    // The order Tab follows, the order of the focus cycle (the class boxes
    // as the class reads; while a panel is open, not the grid it covers, and
    // only the help's own parts while the help covers the window), the
    // panels' keyboard, the command keys and the caption that names the
    // class boxes.
    QList<QWidget *> focusOrder() const;
    QList<QWidget *> cycleOrder() const;
    void setUpKeyboard(QWidget &window);

    // The controls, in the window's creation order.
    QToolButton *exitButton = nullptr;
    QToolButton *saveButton = nullptr;
    QToolButton *printButton = nullptr;
    QLabel *classCaption = nullptr;
    QLabel *changesIcon = nullptr;
    QLabel *changesLabel = nullptr;
    QLabel *classLabel = nullptr;
    QToolButton *helpButton = nullptr;
    QFrame *todayFrame = nullptr;
    QLabel *dateLabel = nullptr;
    QLabel *nameDayLabel = nullptr;
    QToolButton *calendarButton = nullptr;
    QLabel *programCaption = nullptr;
    QToolButton *readButton = nullptr;
    ClickableLabel *creditLabel = nullptr;
    QToolButton *printFontButton = nullptr;
    QToolButton *tasksButton = nullptr;
    QLabel *clockLabel = nullptr;
    QToolButton *backupButton = nullptr;
    QToolButton *historyButton = nullptr;
    QToolButton *schoolButton = nullptr; // the whole-school commands' menu
    PlanGrid *grid = nullptr;
    QFrame *calendarPanel = nullptr;
    QFrame *calendarFrame = nullptr;
    QCalendarWidget *monthCalendar = nullptr; // made when first shown
    QPushButton *closeCalendarButton = nullptr;
    QComboBox *sectionBox = nullptr;
    QComboBox *levelBox = nullptr;
    QFrame *helpPanel = nullptr;
    QPushButton *closeHelpButton = nullptr;
    QPlainTextEdit *helpText = nullptr; // made when the help is first shown
    PanelFocus *panelFocus = nullptr;

private:
    void createControls(QWidget &window);
    void createPanels(QWidget &window);
    void nameControls();
};
