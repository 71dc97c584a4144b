#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QComboBox;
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
    // ("&" before its key). With `copied`, Ctrl+C in the table and "Kopiuj"
    // put its text on the clipboard.
    WeekWindow(const QString &title, const QString &choice, const std::function<QString()> &copied, QWidget *parent);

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

private:
    void showWeek();

    QStringList m_hours;
};

// A week window over weeks of one kind, each printed by the `Print` given.
template<typename Week>
class WeeksWindow : public WeekWindow {
public:
    using Print = std::function<void(const Week &week, const QStringList &hours)>;

protected:
    WeeksWindow(const QString &title, const QString &choice, Print print, QWidget *parent,
                const std::function<QString()> &copied = {})
        : WeekWindow(title, choice, copied, parent)
        , m_print(std::move(print))
    {
    }

    // Shows the weeks by their titles, as showChoices does.
    void showWeeks(const QList<Week> &weeks, const QStringList &titles, const QStringList &hours)
    {
        m_weeks = weeks;
        showChoices(titles, hours);
    }
    const Week &week(int chosen) const { return m_weeks[chosen]; }

private:
    void print(int chosen) const override { m_print(m_weeks[chosen], hours()); }

    Print m_print;
    QList<Week> m_weeks;
};
