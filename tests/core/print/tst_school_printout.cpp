#include "core/print/painter_canvas.h"
#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "support/core/pdf_pages.h"
#include "support/core/recording_canvas.h"
#include "support/core/working_folder.h"

#include <QPdfWriter>
#include <QTest>

namespace {

SchoolClass schoolClass(const QString &name, const QString &firstSubject)
{
    SchoolClass made{name, TPlanRecord()};
    made.plan.setCell(0, 1, u"8:00-8:45");
    made.plan.setCell(subjectColumn(0), 1, firstSubject);
    made.plan.setCell(roomColumn(6), 13, name + " sala");
    return made;
}

const QList<SchoolClass> Classes = {schoolClass("1A", "Matematyka"), schoolClass("1B", "Fizyka"),
                                    schoolClass("2A", "Chemia")};

PrintFontState italicSerif()
{
    PrintFontState font;
    font.record.setFaceName(u"Liberation Serif");
    font.record.setPointSize(10);
    font.record.setStyle(TFontRecord::Italic);
    font.record.setColour(0x0000FF);
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.pointSize();
    return font;
}

// What printPlan records for the class alone.
QStringList planCalls(const SchoolClass &printed, const PrintFontState &font)
{
    RecordingCanvas canvas;
    printPlan(canvas, font, "Klasa " + printed.name,
              [&](int column, int row) { return printed.plan.cell(column, row); });
    return canvas.calls;
}

// The calls of each page of a job: those between "begin", "page" and "end".
QList<QStringList> pagesOf(const QStringList &calls)
{
    QList<QStringList> pages;
    const qsizetype begin = calls.indexOf("begin");
    const qsizetype end = calls.lastIndexOf("end");
    if (begin < 0 || end < begin)
        return pages;
    pages.append(QStringList());
    for (const QString &call : calls.mid(begin + 1, end - begin - 1)) {
        if (call == "page")
            pages.append(QStringList());
        else
            pages.last() << call;
    }
    return pages;
}

} // namespace

class SchoolPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void pagesAsPrintPlanDrawsEachClass();
    void progress_data();
    void progress();
    void noClassesPrintNothing();
    void pdf_onePageEachInLandscape();
};

void SchoolPrintoutTest::pagesAsPrintPlanDrawsEachClass()
{
    const PrintFontState font = italicSerif();
    RecordingCanvas canvas;
    QVERIFY(printSchool(canvas, font, Classes));

    const QList<QStringList> pages = pagesOf(canvas.calls);
    QCOMPARE(pages.size(), Classes.size());
    for (qsizetype i = 0; i < Classes.size(); ++i)
        QCOMPARE(pages[i], pagesOf(planCalls(Classes[i], font)).value(0));
    // One job, set up and left as printPlan's.
    const QStringList single = planCalls(Classes[0], font);
    QCOMPARE(canvas.calls.count("begin"), 1);
    QCOMPARE(canvas.calls.mid(0, canvas.calls.indexOf("begin")), single.mid(0, single.indexOf("begin")));
    QCOMPARE(canvas.calls.mid(canvas.calls.lastIndexOf("end")), single.mid(single.lastIndexOf("end")));
}

void SchoolPrintoutTest::progress_data()
{
    QTest::addColumn<int>("stopAfter"); // 0: never
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("complete");
    QTest::newRow("to the end") << 0 << 3 << true;
    QTest::newRow("stopped after the first page") << 1 << 1 << false;
    QTest::newRow("stopped after the last page") << 3 << 3 << true;
}

void SchoolPrintoutTest::progress()
{
    QFETCH(int, stopAfter);
    QFETCH(int, pages);
    QFETCH(bool, complete);
    RecordingCanvas canvas;
    QStringList told;
    const bool printed = printSchool(canvas, PrintFontState(), Classes, [&](int done, int total) {
        told << QStringLiteral("%1/%2").arg(done).arg(total);
        return done != stopAfter;
    });
    QCOMPARE(printed, complete);
    QCOMPARE(told, QStringList({"1/3", "2/3", "3/3"}).mid(0, pages));
    QCOMPARE(pagesOf(canvas.calls).size(), pages);
    QCOMPARE(canvas.calls.mid(canvas.calls.size() - 2), QStringList({"end", "portrait"}));
}

void SchoolPrintoutTest::noClassesPrintNothing()
{
    RecordingCanvas canvas;
    QVERIFY(printSchool(canvas, italicSerif(), {}));
    QVERIFY(canvas.calls.isEmpty());
}

void SchoolPrintoutTest::pdf_onePageEachInLandscape()
{
    WorkingFolder folder;
    {
        QPdfWriter pdf(folder.path("szkola.pdf"));
        pdf.setResolution(600);
        PainterCanvas canvas(pdf);
        QVERIFY(printSchool(canvas, italicSerif(), Classes));
    }
    const QByteArray pdf = folder.readFile("szkola.pdf");
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPageCount(pdf), Classes.size());
    QCOMPARE(pdfOrientations(pdf), QStringList(Classes.size(), "landscape"));
}

QTEST_MAIN(SchoolPrintoutTest)
#include "tst_school_printout.moc"
