// Reading and saving one class's plan file, as the read and save commands do.
// The save is the real crash-safe one: a temporary file, fsync, rename.
// The folder is a new one under TMPDIR (or /tmp), so its disk is what counts.
#include "core/timetable/plan_file.h"
#include "sample_plan.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void readPlan(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("3B.dat"));
    ZapiszPlan(path, samplePlan());
    for (auto _ : state)
        benchmark::DoNotOptimize(CzytajPlan(path));
}
BENCHMARK(readPlan)->Name("CzytajPlan (read a plan)")->Unit(benchmark::kMicrosecond);

void savePlan(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("3B.dat"));
    const TPlanRecord record = samplePlan();
    ZapiszPlan(path, record); // replacing an existing file, as a save usually does
    for (auto _ : state)
        ZapiszPlan(path, record);
}
BENCHMARK(savePlan)->Name("ZapiszPlan (save a plan)")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
