// The teachers' views of a school of 200 full weeks with 300 teachers and
// the assignment of every class's subjects: every teacher's week, the mark
// of a typed subject, the whole school's clash check and the hours table.
#include "core/teachers/teacher_clashes.h"
#include "core/teachers/teacher_hours.h"
#include "core/teachers/teacher_weeks.h"
#include "sample_plan.h"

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

} // namespace
BENCHMARK_MAIN();
