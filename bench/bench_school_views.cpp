// The views of a whole school of 200 full weeks: every room's week, one
// free-room query, the hours of each subject, the calendars of all classes,
// and a room renamed in every class, written into a working folder.
#include "core/school/class_calendar.h"
#include "core/school/free_rooms.h"
#include "core/school/room_weeks.h"
#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "core/school/subject_hours.h"
#include "core/timetable/plan_file.h"
#include "sample_plan.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void allRoomWeeks(benchmark::State &state)
{
    const QList<SchoolClass> classes = sampleSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(roomWeeks(classes));
}
BENCHMARK(allRoomWeeks)->Name("roomWeeks (200 classes)")->Unit(benchmark::kMillisecond);

void oneFreeRoomQuery(benchmark::State &state)
{
    const QList<SchoolClass> classes = sampleSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(freeRooms(classes, 2, 3));
}
BENCHMARK(oneFreeRoomQuery)->Name("freeRooms (200 classes)")->Unit(benchmark::kMillisecond);

void hoursTable(benchmark::State &state)
{
    const QList<SchoolClass> classes = sampleSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(countSubjectHours(classes));
}
BENCHMARK(hoursTable)->Name("countSubjectHours (200 classes)")->Unit(benchmark::kMillisecond);

void allCalendars(benchmark::State &state)
{
    const QList<SchoolClass> classes = sampleSchool();
    const QDateTime stamp(QDate(2026, 9, 1), QTime(0, 0), Qt::UTC);
    // The school year with its holidays and breaks left out of every lesson.
    const CalendarTerm year = proposedSchoolYear(QDate(2026, 9, 1));
    for (auto _ : state) {
        for (const SchoolClass &schoolClass : classes)
            benchmark::DoNotOptimize(classCalendar(schoolClass, year, stamp));
    }
}
BENCHMARK(allCalendars)->Name("classCalendar (all 200 classes)")->Unit(benchmark::kMillisecond);

// Each run renames back and forth, so that every run changes all 200 plans
// and writes each crash-safely, checked against a second editor first.
void renameInEveryClass(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(PlanFolderName);
    QList<SchoolClass> classes = sampleSchool();
    for (SchoolClass &schoolClass : classes) {
        schoolClass.plan.setCell(roomColumn(1), 1, u"12");
        ZapiszPlan(planPath(folder.path(), schoolClass.name), schoolClass.plan);
    }
    SchoolModel school(folder.path());
    school.read();
    QString from = QStringLiteral("12");
    QString to = QStringLiteral("112");
    for (auto _ : state) {
        const Renaming renaming = planRenaming(classes, SchoolText::Room, from, to);
        benchmark::DoNotOptimize(school.writeRenaming(renaming));
        classes = renaming.renamed;
        std::swap(from, to);
    }
}
BENCHMARK(renameInEveryClass)->Name("rename a room in all 200 classes, written")->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
