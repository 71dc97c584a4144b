#pragma once

// The main window. Map of the program:
//   timetable/  the plan record file and its path (TPlanRecord, SciezkaPlanu,
//               CzytajPlan, ZapiszPlan) and the grid widget (PlanGrid);
//   shared/     record files, the input/output error, Windows-1250 short
//               strings, the message boxes and the handler guard.
// A click becomes a file like this: a handler below, run by runGuarded,
// takes the two class boxes' texts, builds the path with SciezkaPlanu and
// reads or writes the record; an IoError on the way is shown in the error box
// and abandons the handler.

#include <QString>
#include <QWidget>

class PlanGrid;
class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class UserDialogs;

class Tplan_f : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its start-up sequence (FormCreate).
    explicit Tplan_f(UserDialogs &dialogs, QWidget *parent = nullptr);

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
    QLabel *Label7;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;
    QLabel *Label8;
    QToolButton *SpeedButton4;
    QToolButton *SpeedButton5;
    PlanGrid *plan;
    QFrame *Panel22;
    QFrame *Bevel8;
    QCalendarWidget *MonthCalendar1;
    QPushButton *BitBtn22;
    QComboBox *nrklasy;
    QComboBox *poziom;
    QFrame *Panel1;
    QPushButton *BitBtn1;
    QPlainTextEdit *Memo1;

    // The window's state for the whole run.
    QString ProgramDir;
    bool Modified = false;

private:
    void createControls();
    void createPanels();
    void setTabOrder();
    void wireHandlers();
    // Connects a control's signal to a handler that runs inside the guard.
    template<typename Sender, typename Signal>
    void wire(Sender *sender, Signal signal, void (Tplan_f::*handler)());

    void FormCreate();
    void fillClassLists();
    void emptyClassTexts();
    void loadStartupPlan();
    void writeHeaderRow();

    void SpeedButton6Click();
    void SpeedButton7Click();
    void poziomChange();
    void nrklasyChange();
    void planKeyPress();

    UserDialogs &m_dialogs;
};
