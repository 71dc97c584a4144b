// zastepstwa: a stored day's substitutions, the covers for a day's absent
// teachers, or a month's count.
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/school_teachers.h"
#include "cli/teacher_commands.h"
#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"
#include "core/substitutions/cover_candidates.h"
#include "core/substitutions/substitution_file.h"
#include "core/substitutions/substitution_month.h"

#include <QTextStream>

namespace {

// The six columns every table starts with. Each kind of output appends its own last columns.
const QStringList LessonHeader = {QStringLiteral("Lekcja"),    QStringLiteral("Godziny"), QStringLiteral("Klasa"),
                                  QStringLiteral("Przedmiot"), QStringLiteral("Sala"),    QStringLiteral("Nieobecny")};

// Fields follow the order of LessonHeader. The hours are indexed lesson-1, so lesson 1 takes
// hours[0]. value() gives an empty string when there are fewer hour rows than the lesson number.
QStringList lessonLine(const LessonToCover &lesson, const QStringList &hours)
{
    return {QString::number(lesson.lesson),
            hours.value(lesson.lesson - 1),
            lesson.classes.join(QStringLiteral(", ")),
            lesson.subject,
            lesson.room,
            lesson.absentTeacher};
}

QString candidatesText(const QList<CoverCandidate> &candidates)
{
    // Each candidate becomes "teacher (reason)", joined by commas in the order given. For example,
    // two candidates give "T1 (r1), T2 (r2)".
    QStringList texts;
    for (const CoverCandidate &candidate : candidates)
        texts << candidate.teacher + QStringLiteral(" (") + candidate.reason + u')';
    return texts.join(QStringLiteral(", "));
}

// Told on `err` like the tables' problems; a day's file not read whole
// fails the command as an unreadable plan does.
bool tellProblems(QTextStream &err, const QStringList &problems)
{
    // Each problem goes through visibleText before it is told. The function returns true only when
    // there were no problems, and doneCode takes that as daysRead.
    for (const QString &problem : problems)
        tell(err, visibleText(problem));
    return problems.isEmpty();
}

// A day or month file that was not read whole gives ExitFiles. Otherwise the code is the usual
// doneCode(read).
int doneCode(const SchoolTeachers &read, bool daysRead)
{
    return daysRead ? doneCode(read) : int(ExitFiles);
}

// The day with the teachers absent for the whole of it: its lessons to cover,
// each with the stored cover, if any, and its candidates.
int writeCandidates(const SchoolTeachers &read, SubstitutionDays &days, QDate date, const QStringList &absent,
                    QTextStream &out, QTextStream &err)
{
    const QList<TeacherWeek> weeks = teacherWeeks(read.school.classes, TeacherAssignment(read.tables));
    QStringList problems;
    SubstitutionDay day = days.read(date, problems);
    for (const QString &teacher : absent) {
        // The given name is trimmed and resolved through teacherWeekOf to the teacher's short
        // name. Absences are therefore stored and compared under short names.
        const QString shortName = teacherWeekOf(weeks, teacher.trimmed()).teacher.shortName;
        // Absent for the whole day, whatever the stored day says.
        day.absences.removeIf(
            [&](const TeacherAbsence &stored) { return teacherKey(stored.teacher) == teacherKey(shortName); });
        day.absences << TeacherAbsence{shortName, {}};
    }
    // The lessons are recomputed only after all the absences have changed.
    day.lessons = lessonsToCover(weeks, day);
    // Problems from the month's read are added to those from the day's read.
    QList<SubstitutionDay> month = days.readMonth(date.year(), date.month(), problems);
    // The stored copy of this date is dropped and the edited day is appended. The counts then
    // reflect the day as edited, without counting it twice.
    month.removeIf([&](const SubstitutionDay &other) { return other.date == date; });
    const QHash<QString, int> taken = substitutionsTaken(month << day);
    const CoverCandidates candidates(weeks);
    const QStringList hours = schoolHours(read.school.classes);
    CellBlock block{LessonHeader + QStringList{QStringLiteral("Zastępstwo"), QStringLiteral("Kandydaci")}};
    // Candidates are asked for by lesson index i in day.lessons, together with the month's counts
    // of substitutions taken.
    for (qsizetype i = 0; i < day.lessons.size(); ++i)
        block << lessonLine(day.lessons[i], hours)
                     + QStringList{coverText(day.lessons[i].cover), candidatesText(candidates.of(day, i, taken))};
    out << visibleBlockText(block);
    // Problems are told after the table is printed, so the table appears even when a file was not
    // read whole.
    return doneCode(read, tellProblems(err, problems));
}

int writeStoredDay(const SchoolTeachers &read, SubstitutionDays &days, QDate date, QTextStream &out, QTextStream &err)
{
    QStringList problems;
    // The day is shown exactly as stored, without recomputing its lessons.
    const SubstitutionDay day = days.read(date, problems);
    const QStringList hours = schoolHours(read.school.classes);
    CellBlock block{LessonHeader + QStringList{QStringLiteral("Zastępstwo")}};
    for (const LessonToCover &lesson : day.lessons)
        block << lessonLine(lesson, hours) + QStringList{coverText(lesson.cover)};
    out << visibleBlockText(block);
    return doneCode(read, tellProblems(err, problems));
}

int writeMonthCount(const SchoolTeachers &read, SubstitutionDays &days, QDate month, QTextStream &out, QTextStream &err)
{
    QStringList problems;
    const QList<SubstitutionDay> stored = days.readMonth(month.year(), month.month(), problems);
    // The month's stored days are counted for the teachers in the tables.
    out << monthCountText(countMonth(stored, read.tables.teachers));
    return doneCode(read, tellProblems(err, problems));
}

} // namespace

int writeSubstitutions(const QString &dateText, const QString &folder, const PlanOptions &options, QTextStream &out,
                       QTextStream &err)
{
    // A month written as YYYY-MM becomes the first day of that month. An empty option gives "-01",
    // which is invalid, so `month` is valid only for a well-formed option.
    const QDate month = QDate::fromString(options.month + QStringLiteral("-01"), Qt::ISODate);
    const QDate date = QDate::fromString(dateText, Qt::ISODate);
    if (!options.month.isEmpty() && !month.isValid())
        return usageError(err, "nieznany miesiąc „" + options.month + "” (RRRR-MM)");
    // With --miesiac the date argument is not checked at all, and it is not used.
    if (options.month.isEmpty() && !date.isValid())
        return usageError(err, "nieznany dzień „" + dateText + "” (RRRR-MM-DD)");
    return guarded(err, [&] {
        // Unreadable plans are always left out, so every mode works with the classes that were
        // read.
        const SchoolTeachers read = readSchoolTeachers(folder, err, Unreadable::LeftOut);
        SubstitutionDays days(folder);
        // Precedence: the month count first, then candidates with --nieobecni, and otherwise the
        // stored day.
        if (month.isValid())
            return writeMonthCount(read, days, month, out, err);
        if (!options.absentTeachers.isEmpty())
            return writeCandidates(read, days, date, options.absentTeachers, out, err);
        return writeStoredDay(read, days, date, out, err);
    });
}

Command zastepstwaCommand()
{
    return {.name = QStringLiteral("zastepstwa"),
            .optional = {QStringLiteral("RRRR-MM-DD")},
            .optionalOmittedWith = CountedMonth,
            .options = {AbsentTeachers, CountedMonth},
            .help = QStringLiteral(
                "wypisuje zastępstwa zapisane na ten dzień: lekcja, godziny, klasa, przedmiot, sala, nieobecny i "
                "zastępstwo, pola rozdzielone tabulatorami; z --nieobecni lekcje tych nauczycieli do zastąpienia "
                "z kandydatami od najlepszego, niczego nie zapisując; z --miesiac (bez dnia) zastępstwa i "
                "nieobecności każdego nauczyciela w miesiącu"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
                      QTextStream &err) { return writeSubstitutions(arguments.value(0), folder, options, out, err); }};
}
