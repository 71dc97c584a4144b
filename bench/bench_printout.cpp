// One timetable page at 600 dpi into a PDF file, every cell filled: what the
// print command costs apart from the printer itself.
#include "core/print/painter_canvas.h"
#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "sample_plan.h"
#include "windows/program/application_setup.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A print font as the font chooser stores it.
PrintFontState arial10()
{
    PrintFontState font;
    font.record.setFaceName(QStringLiteral("Arial"));
    font.record.setPointSize(10);
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.pointSize();
    return font;
}

void printPage(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.pdf"));
    const PrintFontState font = arial10();
    for (auto _ : state) {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        PainterCanvas canvas(pdf);
        printPlan(canvas, font, QStringLiteral("Klasa 3B"), sampleCell);
    } // the file is complete once the writer is gone
}
BENCHMARK(printPage)->Name("printPlan (600 dpi page to PDF)")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts and painting need a GUI application; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
