#pragma once

// The main window. Map of the program, by folder:
//   app/        the program entry (main.cpp), this window and the program's
//               windows made in their order and wired (ProgramWindows);
//   timetable/  the plan record file and its path (TPlanRecord, SciezkaPlanu,
//               CzytajPlan, ZapiszPlan) and the grid widget (PlanGrid);
//   print/      the print font (its record file, the chooser and its holder
//               window Tfont_f) and the one-page printout;
//   today/      the date line, the weekday and the name days;
//   history/    the run history, the data location and the history window;
//   companions/ the backup configuration and the companion programs;
//   about/      the about window;
//   shared/     record files, the input/output error, Windows-1250 short
//               strings, clock and date texts, the message boxes, the
//               handler guard and the desktop services.
// The file logic lives in tabulo_core (no widgets), the windows in
// tabulo_windows. A click becomes a file like this: a handler below, run by
// the guard, takes the two class boxes' texts, builds the path with
// SciezkaPlanu on the working folder and reads or writes the record; an
// IoError on the way is shown in the error box and abandons the handler. The
// 100 ms state timer only shows the state.

#include "core/timetable/plan_watch.h"
#include "core/today/today_header.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class ClickableLabel;
class SchoolCommands;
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
struct PrintFontState;
struct RunHistory;
struct Services;

// Where the main window reaches the program's other windows.
struct MainWindowLinks {
    // "Historia": the history window, initialised again.
    std::function<void()> showHistory;
    // "Czcionka druku": the font chooser, storing a confirmed choice.
    std::function<void()> choosePrintFont;
    // The credit line: the about window.
    std::function<void()> showAbout;
};

class Tplan_f : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its start-up sequence (FormCreate).
    Tplan_f(Services &services, PrintDialogs &printDialogs, RunHistory &history, PrintFontState &printFont,
            MainWindowLinks links, QWidget *parent = nullptr);

    // The controls, in the window's creation order.
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton7;
    QToolButton *SpeedButton8;
    QLabel *Label1;
    QLabel *Image1;
    QLabel *Label3;
    QLabel *Label4;
    QToolButton *SpeedButton9;
    QFrame *Bevel1;
    QLabel *Label5;
    QLabel *Label6;
    QToolButton *SpeedButton10;
    QLabel *Label9;
    QToolButton *SpeedButton6;
    ClickableLabel *Label7;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;
    QLabel *Label8;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton5;
    PlanGrid *plan;
    QFrame *Panel22;
    QFrame *Bevel8;
    QCalendarWidget *MonthCalendar1 = nullptr; // made when first shown
    QPushButton *BitBtn22;
    QComboBox *nrklasy;
    QComboBox *poziom;
    QFrame *Panel1;
    QPushButton *BitBtn1;
    QPlainTextEdit *Memo1;
    QTimer *Timer1;
    QSystemTrayIcon *TrayIcon1;
    SchoolCommands *schoolCommands; // the grid's commands for every class

    // The window's state for the whole run.
    QString ProgramDir;
    bool Modified = false;
    TodayHeader Today;

    // The handlers; the controls run each inside the guard.
    void Timer1Timer();
    void SpeedButton1Click();
    void SpeedButton9Click();
    void BitBtn1Click();
    void SpeedButton10Click();
    void BitBtn22Click();
    void Label7Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton2Click();
    void SpeedButton8Click();
    void showPrintPreview();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void SpeedButton3Click();
    void poziomChange();
    void nrklasyChange();
    void planKeyPress();

    // The fade-out of the exit: the opacities it goes through, 255 down to 10.
    static QList<int> fadeOutOpacities();
    void Wygaszaj();

private:
    void createControls();
    void createPanels();
    void createComponents();
    void setUpTabOrder();
    void wireHandlers();

    void FormCreate();
    void fillClassLists();
    void showTodayHeader();
    void createMonthCalendar();
    void emptyClassTexts();
    void applyPrintFontToGrid();
    void loadStartupPlan();
    // Reads the class's plan file into the grid and remembers what it held.
    void readPlan(const QString &path);
    void markRoomsTakenElsewhere();
    TPlanRecord recordOfGrid() const;
    void writeHeaderRow();
    void addPreviewToGridMenu();
    // The page of "Drukuj plan lekcji", with the stored print font.
    void drawPrintout(PrintCanvas &canvas);

    Services &m_services;
    PrintDialogs &m_printDialogs;
    RunHistory &m_history;
    PrintFontState &m_printFont;
    MainWindowLinks m_links;
    // The plan files as this window last read or saved them.
    PlanFileWatch m_planFiles;
};
