// ics: a class's lessons as a calendar file.
#include "cli/calendar_days.h"
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/school_teachers.h"
#include "cli/teacher_commands.h"
#include "cli/working_folder.h"
#include "core/school/class_calendar.h"
#include "core/school/room_weeks.h"
#include "core/school/week_days.h"
#include "core/teachers/teacher_calendar.h"
#include "core/year/year_file.h"

#include <QTextStream>

namespace {

// Also the start of the message given when neither dates nor a kept year are there.
const QString DaysNeeded = QStringLiteral("ics potrzebuje dat --od RRRR-MM-DD i --do RRRR-MM-DD");

// The wrong dates of the command line told.
std::optional<int> refusedDays(const PlanOptions &options, QTextStream &err)
{
    // Exactly one of --od and --do is refused. When neither is given, this passes and the kept
    // year is used instead.
    if (options.firstDay.isValid() != options.lastDay.isValid())
        return usageError(err, DaysNeeded);
    // Equal dates pass and give a term of one day. These checks run before any file is read.
    if (options.firstDay > options.lastDay)
        return usageError(err, QStringLiteral("data --od jest późniejsza niż --do"));
    return std::nullopt;
}

// The days of the calendar, from the command line or the year kept; a
// Failure without either.
CalendarTerm calendarDays(const PlanOptions &options, const KeptYear &kept)
{
    // No term means neither both dates nor a kept year. The usage failure thrown here is turned
    // into the exit code by guarded.
    const std::optional<CalendarTerm> term = calendarTerm(options, kept.year);
    if (!term)
        throw usageFailure(DaysNeeded + ", gdy rok szkolny nie jest ustawiony (PLAN/" + YearFileName + ")");
    return *term;
}

// Names each lesson left out for its hours, the hours column's text as
// `hours` gives it, and writes the calendar; 3 when any was left out or the
// year's file had a problem.
int written(const ClassCalendar &calendar, const std::function<QString(int lesson)> &hours, const QString &icsPath,
            const KeptYear &kept, QTextStream &out, QTextStream &err)
{
    // Each lesson the calendar could not place is told with its day, number and hours text. For
    // example, lesson 3 whose hours read "8.00" becomes "pominięto lekcję: <day>, lekcja 3 (nie
    // można odczytać godzin „8.00”)".
    for (const auto &[day, lesson] : calendar.unreadableHours)
        tell(err, QStringLiteral("pominięto lekcję: %1, lekcja %2 (nie można odczytać godzin „%3”)")
                      .arg(dayName(day))
                      .arg(lesson)
                      .arg(hours(lesson)));
    // The calendar is written even when lessons were left out; only the code then tells of them.
    writeOutput(icsPath, calendar.ics, out);
    // ExitDone needs both every lesson placed and the year's file read without a problem.
    return calendar.unreadableHours.isEmpty() && kept.read ? int(ExitDone) : int(ExitFiles);
}

} // namespace

int writeClassCalendar(const QString &className, const QString &icsPath, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options)
{
    // Wrong dates are told as a usage error before guarded and before the folder is touched.
    if (const std::optional<int> refused = refusedDays(options, err))
        return *refused;
    return guarded(err, [&] {
        const SchoolClass schoolClass = classOf(className, folder);
        // The kept year is read even when --od and --do are given. Its problems are still told and
        // still make the code ExitFiles.
        const KeptYear kept = keptYear(folder, err);
        // The current UTC time is passed in. calendarDays may throw here, and guarded then turns
        // that into the exit code.
        const ClassCalendar calendar = classCalendar(schoolClass, calendarDays(options, kept),
                                                     QDateTime::currentDateTimeUtc());
        // The class's own plan supplies each lesson's hours text, from column 0 at that lesson's
        // row.
        return written(
            calendar, [&](int lesson) { return schoolClass.plan.cell(0, lesson); }, icsPath, kept, out, err);
    });
}

// The teacher's variant works like the class one, except that lessons come from every class
// through the assignment and the hours from the whole school.
int writeTeacherCalendar(const QString &shortName, const QString &icsPath, const QString &folder, QTextStream &out,
                         QTextStream &err, const PlanOptions &options)
{
    if (const std::optional<int> refused = refusedDays(options, err))
        return *refused;
    return guarded(err, [&] {
        const SchoolTeachers read = readSchoolTeachers(folder, err, Unreadable::LeftOut);
        const QList<TeacherWeek> weeks = teacherWeeks(read.school.classes, TeacherAssignment(read.tables));
        // One hours list for the school, since the teacher's lessons come from several classes.
        const QStringList hours = schoolHours(read.school.classes);
        const TeacherWeek &week = teacherWeekOf(weeks, shortName);
        const KeptYear kept = keptYear(folder, err);
        const ClassCalendar calendar = teacherCalendar(week, hours, calendarDays(options, kept),
                                                       QDateTime::currentDateTimeUtc());
        const int code = written(
            calendar, [&](int lesson) { return hours.value(lesson - 1); }, icsPath, kept, out, err);
        // A calendar written in full still gives a failing code through doneCode when a plan or a
        // teachers' file could not be read.
        return code == ExitDone ? doneCode(read) : code;
    });
}

Command icsCommand()
{
    return {
        .name = QStringLiteral("ics"),
        .arguments = {QStringLiteral("KLASA"), QStringLiteral("PLIK.ics")},
        .neededOptions = QStringLiteral("[--od RRRR-MM-DD --do RRRR-MM-DD]"),
        .options = {FirstDay, LastDay, OfTeacher},
        .help = QStringLiteral("zapisuje lekcje klasy jako plik kalendarza (iCalendar): co tydzień od --od do --do, "
                               "a bez nich przez rok szkolny (polecenie rok), o godzinach z kolumny godzin, "
                               "czasu polskiego; pomija dni wolne roku szkolnego, święta i przerwy świąteczne; "
                               "„-” zamiast nazwy pliku: "
                               "na standardowe wyjście; lekcje o nieczytelnych godzinach pomija i je wymienia; "
                               "z --nauczyciel lekcje nauczyciela o skrócie podanym zamiast klasy, o godzinach "
                               "szkoły"),
        .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
                  QTextStream &err) {
            // With --nauczyciel, the first argument is the teacher's short name instead of the
            // class; both forms take the same two arguments.
            return options.ofTeacher ? writeTeacherCalendar(arguments[0], arguments[1], folder, out, err, options)
                                     : writeClassCalendar(arguments[0], arguments[1], folder, out, err, options);
        }};
}
