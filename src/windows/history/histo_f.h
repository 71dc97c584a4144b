#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;
struct RunHistory;
struct Services;

// The history window: the last run's date, time and counter and the data
// location. Its making, as each showing, checks a network data location,
// which may end the program.
class Thisto_f : public QWidget {
    Q_OBJECT
public:
    // The run history and the data-location file lie under `workingFolder`.
    Thisto_f(Services &services, RunHistory &history, QString workingFolder, QWidget *parent = nullptr);

    QFrame *historyPanel;
    QLabel *lastDateCaption;
    QLabel *lastTimeCaption;
    QLabel *counterCaption;
    QLabel *locationCaption;
    QLabel *lastDateLabel;
    QLabel *lastTimeLabel;
    QLabel *counterLabel;
    QLabel *locationLabel;
    QFrame *blankPanel;
    QToolButton *backButton;
    QLabel *clockLabel;
    QTimer *clockTimer;

    // The initialisation, run when the window is made.
    void initialise();
    // "Historia" on the main window: the initialisation again from disk
    // (which may end the program), then the window, not modally.
    void showAgain();
    void goBack();
    void showTime();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showLocation(const QString &folder);

    Services &m_services;
    RunHistory &m_history;
    const QString m_workingFolder;
};

// The history window's reading of the run history, which the start-up runs
// before the window is made: chooses the data location, checking a network
// one, and reads the history there. Where the network folder cannot be
// reached it asks (over dialogParent) to fall back to the local folder and
// ends the program whatever the answer; false then.
bool checkDataLocation(Services &services, RunHistory &history, const QString &workingFolder, QWidget *dialogParent);

// The text of the location label: a folder of up to 30 characters whole,
// a longer one by its last 31 characters.
QString locationText(const QString &folder);
