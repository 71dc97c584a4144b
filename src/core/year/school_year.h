#pragma once

#include <QDate>
#include <QList>
#include <QString>

// A stretch of days without lessons, its first and last day included.
struct DayOff {
    enum class Kind {
        Holiday, // a public holiday
        Break,   // a break of the school year
        FreeDay, // a day the school itself frees
    };

    QDate first;
    QDate last;
    Kind kind = Kind::FreeDay;
    QString name;

    bool contains(QDate date) const { return date >= first && date <= last; }
};

// The school year as the school sets it: its first and last day of lessons,
// and the days off between them.
struct SchoolYear {
    QDate first;
    QDate last;
    QList<DayOff> daysOff = {}; // an initializer may leave them out

    // Whether both its first and last day are given.
    bool isSet() const { return first.isValid() && last.isValid(); }
    // Whether the date falls on one of the days off (a weekend is none of
    // them: a class may have lessons on Saturday).
    bool isDayOff(QDate date) const;
};

// The year as the regulation proposes it for the school year that `today`
// falls in (a day in July or August belongs to the year about to begin): from
// 1 September, or the Monday after it when it is a Friday, Saturday or
// Sunday, to the first Friday after 20 June, with the public holidays and the
// regulation's breaks between them.
SchoolYear proposedSchoolYear(QDate today);
// The same with the school's own days off among `kept` (those no proposal
// makes, in their order) after its own.
SchoolYear proposedSchoolYear(QDate today, const QList<DayOff> &kept);

// The year with the public holidays and the regulation's breaks between its
// first and last day added to its own days off, as its calendars leave
// them out: neither is ever a day of lessons, whatever the school's table
// holds.
SchoolYear withStatutoryDaysOff(SchoolYear year);
