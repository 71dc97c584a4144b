// The room checks over a whole school of 200 full weeks: the clash scan, the
// bookings the grid builds when a class comes on screen, and the mark of one
// typed room cell, which runs at each key press.
#include "core/school/room_clashes.h"
#include "sample_plan.h"

#include <benchmark/benchmark.h>

namespace {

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
