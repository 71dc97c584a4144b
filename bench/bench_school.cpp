// The room checks over a whole school of 200 full weeks: the clash scan, the
// bookings the grid builds when a class comes on screen, and the mark of one
// typed room cell, which runs at each key press.
#include "core/school/room_clashes.h"
#include "sample_plan.h"

#include <benchmark/benchmark.h>

namespace {

// Levels 1 to 8, sections A to Y. Each class has its own room at every
// lesson but a few: every 20th has gym on Monday's third lesson (a clash of
// ten), and each 25th shares its Friday fifth lesson with the next class.
QList<SchoolClass> sampleSchool()
{
    QList<SchoolClass> classes;
    for (int index = 0; index < 200; ++index) {
        SchoolClass schoolClass{QString::number(1 + index / 25) + QChar(u'A' + index % 25), TPlanRecord()};
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int row = 1; row <= TPlanRecord::Rows; ++row) {
                schoolClass.plan.setCell(subjectColumn(day), row, sampleCell(subjectColumn(day), row));
                schoolClass.plan.setCell(roomColumn(day), row, QString::number(100 + index));
            }
        }
        if (index % 20 == 0)
            schoolClass.plan.setCell(roomColumn(0), 3, u"s. gim.");
        if (index % 25 <= 1)
            schoolClass.plan.setCell(roomColumn(4), 5, u"pr. inf.");
        classes.append(schoolClass);
    }
    return classes;
}

void scanClashes(benchmark::State &state)
{
    const QList<SchoolClass> classes = sampleSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(findClashes(classes));
}
BENCHMARK(scanClashes)->Name("findClashes (200 classes)")->Unit(benchmark::kMillisecond);

void buildBookings(benchmark::State &state)
{
    const QList<SchoolClass> classes = sampleSchool();
    for (auto _ : state)
        benchmark::DoNotOptimize(RoomBookings(classes, QStringLiteral("3B")));
}
BENCHMARK(buildBookings)->Name("RoomBookings (the others of 200 classes)")->Unit(benchmark::kMillisecond);

void markTypedRoom(benchmark::State &state)
{
    const RoomBookings others(sampleSchool(), QStringLiteral("3B"));
    const QString typed = QStringLiteral(" S. GIM. ");
    for (auto _ : state)
        benchmark::DoNotOptimize(roomTakenText(typed, others.usesOf(0, 3, typed)));
}
BENCHMARK(markTypedRoom)->Name("mark of one typed room cell")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
