#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The week of one of several (a room, a teacher): one to choose, the
// lessons as rows and the days as columns after the school's hours, a clash
// in red with its text as the cell's tooltip and accessible description;
// "Drukuj" prints the one chosen. Below, the files that could not be read.
class WeekWindow : public QDialog {
    Q_OBJECT
public:
    QComboBox *chooser;
    QTableWidget *table;
    QPushButton *printButton;
    QLabel *unreadableList;

protected:
    // `title` names the window and the table, `choice` labels the chooser
    // ("&" before its key).
    WeekWindow(const QString &title, const QString &choice, QWidget *parent);

    // Lists the weeks by their titles, keeping the one chosen before where
    // its title still is, and shows it.
    void showChoices(const QStringList &titles, const QStringList &hours);
    const QStringList &hours() const { return m_hours; }

    // A cell of the week chosen (an index into the titles) and what clashes
    // there, empty for no clash.
    struct Cell {
        QString text;
        QString clash;
    };
    virtual Cell cell(int chosen, int day, int lesson) const = 0;
    virtual void print(int chosen) const = 0;

    QDialogButtonBox *buttons;

private:
    void showWeek();

    QStringList m_hours;
};
