// The whole school at once, 200 busy classes: every page into one PDF at
// 600 dpi, as "tabulo-plan pdf" prints it, and the web pages, as
// "tabulo-plan www" writes them (crash-safe, each file synced).
#include "core/print/painter_canvas.h"
#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/web/school_site.h"
#include "sample_plan.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Levels 1 to 8, sections A to Y.
School sampleSchool()
{
    School school;
    for (int level = 1; level <= 8; ++level) {
        for (char section = 'A'; section < 'Z'; ++section)
            school.classes.append({QString::number(level) + QChar(section), samplePlan()});
    }
    return school;
}

void printAllClasses(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("szkola.pdf"));
    const School school = sampleSchool();
    PrintFontState font;
    font.printFaceName = QStringLiteral("Liberation Sans");
    font.printSize = 10;
    for (auto _ : state) {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        PainterCanvas canvas(pdf);
        printSchool(canvas, font, school.classes);
    } // the file is complete once the writer is gone
    state.counters["pages"] = double(school.classes.size());
}
BENCHMARK(printAllClasses)->Name("printSchool (200 pages at 600 dpi to PDF)")->Unit(benchmark::kMillisecond);

void writeAllPages(benchmark::State &state)
{
    QTemporaryDir folder;
    const School school = sampleSchool();
    for (auto _ : state)
        writeSchoolSite(school, folder.path()); // replacing the pages, as a second run does
    state.counters["classes"] = double(school.classes.size());
}
BENCHMARK(writeAllPages)->Name("writeSchoolSite (200 class pages)")->Unit(benchmark::kMillisecond);

// 500 classes, each of whose 91 room cells names a room no other cell
// names: a school of 45,500 rooms, and so of as many pages.
School manyRoomsSchool()
{
    School school;
    for (int i = 0; i < 500; ++i) {
        TPlanRecord plan = samplePlan();
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int row = 1; row <= TPlanRecord::Rows; ++row)
                plan.setCell(roomColumn(day), row, QStringLiteral("s%1-%2-%3").arg(i).arg(day).arg(row));
        }
        school.classes.append({QString::number(i / 26 + 1) + QChar(u'A' + i % 26), plan});
    }
    return school;
}

// The process's peak memory so far in MiB (Linux), 0 where not told.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Run alone (--benchmark_filter=rooms) for a peak that is this case's own.
void writeManyRoomsSite(benchmark::State &state)
{
    QTemporaryDir folder;
    const School school = manyRoomsSchool();
    for (auto _ : state)
        writeSchoolSite(school, folder.path());
    qsizetype files = 0;
    for (QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden); entries.hasNext(); entries.next())
        ++files;
    state.counters["files"] = double(files);
    state.counters["peak MiB"] = peakMemoryMiB();
}
BENCHMARK(writeManyRoomsSite)
    ->Name("writeSchoolSite (500 classes, 45,500 rooms)")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Fonts and painting need a GUI application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
