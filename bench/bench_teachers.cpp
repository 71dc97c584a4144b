// The teachers' views of a school of 200 full weeks with 300 teachers and
// the assignment of every class's subjects: every teacher's week, the mark
// of a typed subject, the whole school's clash check and the hours table;
// and the day's substitutions: the candidates for ten absent teachers, and a
// month's count from its stored days.
#include "core/substitutions/cover_candidates.h"
#include "core/substitutions/substitution_file.h"
#include "core/substitutions/substitution_month.h"
#include "core/teachers/teacher_clashes.h"
#include "core/teachers/teacher_hours.h"
#include "core/teachers/teacher_weeks.h"
#include "sample_plan.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int TeacherCount = 300;

// Every subject of every class taught by one of 300 teachers, in turn, so
// that each teaches some ten classes' subjects and is often due in two
// places; PE in groups by two teachers.
TeacherTables sampleTeachers(const QList<SchoolClass> &classes)
{
    TeacherTables tables;
    for (int i = 0; i < TeacherCount; ++i)
        tables.teachers.append({QStringLiteral("N%1").arg(i), QStringLiteral("Nauczyciel %1").arg(i)});
    int next = 0;
    for (const SchoolClass &schoolClass : classes) {
        QStringList subjects;
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString subject = schoolClass.plan.cell(subjectColumn(day), lesson);
                if (!subjects.contains(subject))
                    subjects << subject;
            }
        }
        for (const QString &subject : std::as_const(subjects)) {
            tables.assignment.append({schoolClass.name, subject, tables.teachers[next++ % TeacherCount].shortName});
            if (subject == u"Wychowanie fizyczne")
                tables.assignment.append({schoolClass.name, subject, tables.teachers[next++ % TeacherCount].shortName});
        }
    }
    return tables;
}

// The school and its assignment, made once for every benchmark.
struct SampleTeachers {
    QList<SchoolClass> classes = sampleSchool();
    TeacherTables tables = sampleTeachers(classes);
    TeacherAssignment assignment{tables};
};

const SampleTeachers &sample()
{
    static const SampleTeachers made;
    return made;
}

void everyTeacherWeek(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(teacherWeeks(sample().classes, sample().assignment));
}
BENCHMARK(everyTeacherWeek)->Name("teacherWeeks (200 classes, 300 teachers)")->Unit(benchmark::kMillisecond);

// As the grid marks a subject at each key press: the other classes' lessons
// were looked up once, when the school was read.
void typedSubjectMark(benchmark::State &state)
{
    const SchoolClass &onScreen = sample().classes[7];
    const TeacherBookings bookings(sample().classes, sample().tables, onScreen.name);
    const QString subject = onScreen.plan.cell(subjectColumn(2), 4);
    const QString room = onScreen.plan.cell(roomColumn(2), 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(bookings.busyText(2, 4, onScreen.name, subject, room));
}
BENCHMARK(typedSubjectMark)->Name("busyText, one typed subject (200 classes)")->Unit(benchmark::kMicrosecond);

void wholeSchoolClashes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findSchoolClashes(sample().classes, sample().assignment));
}
BENCHMARK(wholeSchoolClashes)->Name("findSchoolClashes (200 classes, 300 teachers)")->Unit(benchmark::kMillisecond);

// From the plans to the table's text, as the window and godziny --nauczyciele
// make it.
void teachersHoursTable(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            teacherHoursText(countTeacherHours(teacherWeeks(sample().classes, sample().assignment))));
}
BENCHMARK(teachersHoursTable)->Name("teachers' hours table (200 classes, 300 teachers)")->Unit(benchmark::kMillisecond);

// A Wednesday with ten teachers absent: their lessons and every lesson's
// candidates, from the weeks worked out when the window opens.
SubstitutionDay tenAbsent()
{
    SubstitutionDay day{QDate(2026, 12, 16), {}, {}, {}};
    for (int i = 0; i < 10; ++i)
        day.absences.append({sample().tables.teachers[i * 29].shortName, {}});
    return day;
}

void candidatesForTenAbsent(benchmark::State &state)
{
    const QList<TeacherWeek> weeks = teacherWeeks(sample().classes, sample().assignment);
    qsizetype lessons = 0;
    for (auto _ : state) {
        SubstitutionDay day = tenAbsent();
        day.lessons = lessonsToCover(weeks, day);
        const CoverCandidates candidates(weeks);
        for (qsizetype i = 0; i < day.lessons.size(); ++i)
            benchmark::DoNotOptimize(candidates.of(day, i, {}));
        lessons = day.lessons.size();
    }
    state.counters["lessons"] = double(lessons);
}
BENCHMARK(candidatesForTenAbsent)
    ->Name("candidates for 10 absent teachers (200 classes, 300 teachers)")
    ->Unit(benchmark::kMillisecond);

// 22 school days of December stored, each with ten absent teachers' lessons
// covered in turn, read and counted.
void monthCount(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("PLAN"));
    SubstitutionDays days(folder.path());
    const QList<TeacherWeek> weeks = teacherWeeks(sample().classes, sample().assignment);
    int stored = 0;
    for (QDate date(2026, 12, 1); stored < 22; date = date.addDays(1)) {
        if (date.dayOfWeek() > 5)
            continue;
        SubstitutionDay day = tenAbsent();
        day.date = date;
        day.lessons = lessonsToCover(weeks, day);
        for (qsizetype i = 0; i < day.lessons.size(); ++i)
            day.lessons[i].cover = {
                Cover::Kind::Substitute, sample().tables.teachers[(i * 7) % TeacherCount].shortName, {}};
        days.save(day);
        ++stored;
    }
    for (auto _ : state) {
        QStringList problems;
        SubstitutionDays read(folder.path());
        benchmark::DoNotOptimize(countMonth(read.readMonth(2026, 12, problems), sample().tables.teachers));
    }
}
BENCHMARK(monthCount)->Name("month's count from 22 stored days (300 teachers)")->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
