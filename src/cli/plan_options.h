#pragma once

#include "core/school/school_rename.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QCommandLineParser;

// What the command line allows beyond the commands' usual work.
struct PlanOptions {
    // --pomin-nieczytelne: pdf, www and zamien go on with the other classes
    // when a plan cannot be read (the exit code stays 3); without it they
    // write nothing.
    bool leaveOutUnreadable = false;
    // --do-niepustego: www writes into a folder holding files it did not
    // write; without it such a folder is refused.
    bool besideForeignFiles = false;
    // --od and --do: the first and last day of the calendars.
    QDate firstDay;
    QDate lastDay;
    // --sala or --przedmiot: what zamien renames; none when neither or both.
    std::optional<SchoolText> renamed;
    // --zapisz: zamien writes the changes it shows.
    bool writeChanges = false;
    // --nauczyciele: godziny counts the teachers' lessons instead of the
    // subjects', www adds the teachers' pages.
    bool teachers = false;
    // --nauczyciel: ics takes a teacher's short name for the class's name.
    bool ofTeacher = false;
};

// The long options that commands take, as the command line spells them.
inline const QString LeaveOutUnreadable = QStringLiteral("pomin-nieczytelne");
inline const QString BesideForeignFiles = QStringLiteral("do-niepustego");
inline const QString FirstDay = QStringLiteral("od");
inline const QString LastDay = QStringLiteral("do");
inline const QString RoomText = QStringLiteral("sala");
inline const QString SubjectText = QStringLiteral("przedmiot");
inline const QString WriteChanges = QStringLiteral("zapisz");
inline const QString WithTeachers = QStringLiteral("nauczyciele");
inline const QString OfTeacher = QStringLiteral("nauczyciel");

// An option as the parser takes it and the help tells it.
struct OptionEntry {
    QString name;      // the long name
    QString shortName; // one letter, or none
    QString valueName; // for an option with a value, as the help shows it
    QString help;      // what it does, in Polish
};

// The program's own options, --help and --version, which any command line
// may give.
const QList<OptionEntry> &programOptions();

// The options that commands take, in the order the help lists them and a
// command line giving several that its command does not take is told of the
// first.
const QList<OptionEntry> &commandOptions();

// What the options that the parser found ask for.
PlanOptions readPlanOptions(const QCommandLineParser &parser);
