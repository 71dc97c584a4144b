#pragma once

#include <QWidget>

class ClickableLabel;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;
struct RunHistory;
struct Services;

// The history window: the last run's date, time and counter and the data
// location. Created hidden at start, when its initialisation also checks a
// network data location, which may end the program.
class Thisto_f : public QWidget {
    Q_OBJECT
public:
    Thisto_f(Services &services, RunHistory &history, QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label7;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label8;
    QFrame *Panel2;
    QToolButton *SpeedButton1;
    QLabel *Label13;
    QTimer *Timer1;

    // The initialisation, run when the window is made.
    void FormCreate();
    // "Historia" on the main window: the initialisation again from disk
    // (which may end the program), then the window, not modally.
    void showAgain();
    void SpeedButton1Click();
    void Timer1Timer();

private:
    // Asks to fall back to the local folder when the network folder cannot
    // be reached; the program ends whatever the answer.
    void offerLocalMode();
    void showLocation(const QString &folder);

    Services &m_services;
    RunHistory &m_history;
};

// The text of the location label: a folder of up to 30 characters whole,
// a longer one by its last 31 characters.
QString locationText(const QString &folder);
