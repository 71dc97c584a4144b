#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

// Who or what is away on a day, teachers or classes: a list to tick, and
// for the current entry the lessons it is away for, typed as "1-3, 5"
// (empty: the whole day). Typing lessons ticks the entry.
class AbsenceList : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString name;  // the short name or the class
        QString title; // as the list shows it
        bool away = false;
        QList<int> lessons; // none: the whole day
    };

    // `listText` and `lessonsText` label the list and the lessons' field,
    // each with its "&" letter.
    AbsenceList(const QString &listText, const QString &lessonsText, QWidget *parent);

    void setEntries(const QList<Entry> &entries);
    // Every entry, ticked or not, in the list's order.
    QList<Entry> entries() const;

    QListWidget *list;
    QLineEdit *lessonsField;
    QLabel *lessonsHint;

signals:
    // The user ticked an entry, or changed its lessons.
    void changed();

private:
    void showLessonsOfCurrent();
    void takeTypedLessons(const QString &text);
};
