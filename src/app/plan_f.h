#pragma once

// The main window. Map of the program:
//   timetable/  the plan record file and its path (TPlanRecord, SciezkaPlanu,
//               CzytajPlan, ZapiszPlan) and the grid widget (PlanGrid);
//   today/      the date line, the weekday and the name days;
//   shared/     record files, the input/output error, Windows-1250 short
//               strings, clock and date texts, the message boxes and the
//               handler guard.
// A click becomes a file like this: a handler below, run by runGuarded,
// takes the two class boxes' texts, builds the path with SciezkaPlanu and
// reads or writes the record; an IoError on the way is shown in the error box
// and abandons the handler. The 100 ms state timer only shows the state.

#include "today/today_header.h"

#include <QList>
#include <QString>
#include <QWidget>

class ClickableLabel;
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
struct Program;

class Tplan_f : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its start-up sequence (FormCreate).
    explicit Tplan_f(Program &program, QWidget *parent = nullptr);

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
    void setTabOrder();
    void wireHandlers();
    // Connects a control's signal to a handler that runs inside the guard.
    template<typename Sender, typename Signal>
    void wire(Sender *sender, Signal signal, void (Tplan_f::*handler)());

    void FormCreate();
    void fillClassLists();
    void showTodayHeader();
    void createMonthCalendar();
    void emptyClassTexts();
    void UstawFontPlanu();
    void loadStartupPlan();
    void writeHeaderRow();
    void addPreviewToGridMenu();
    // The page of "Drukuj plan lekcji", with the stored print font.
    void drawPrintout(PrintCanvas &canvas);

    Program &m_program;
};
