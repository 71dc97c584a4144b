/*
 * Checks printSubstitutions, which prints a day's substitution list. One case compares the texts
 * drawn for a three-lesson day and checks that it fills one portrait page; another checks that
 * longer days get lower rows and then more pages. wednesday builds a day whose lessons are all
 * AB's, and rowTops reads row positions from the recorded box calls.
 */
#include "core/print/print_font.h"
#include "core/print/substitution_printout.h"
#include "support/core/recording_canvas.h"

#include <QRegularExpression>
#include <QTest>

namespace {

PrintFontState tenPoints()
{
    PrintFontState font;
    font.record.setFaceName(u"Liberation Sans");
    font.record.setPointSize(10);
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.pointSize();
    return font;
}

// Wednesday 16 December 2026, lessons 1 to `count`, each of AB's.
SubstitutionDay wednesday(int count)
{
    SubstitutionDay day{QDate(2026, 12, 16), {{"AB", {}}}, {}, {}};
    for (int i = 0; i < count; ++i)
        day.lessons.append({1 + i % 13, "AB", {"1A"}, "Fizyka", "12", {}});
    return day;
}

// The boxes' tops in dots, each once, in the order drawn.
QList<int> rowTops(const QStringList &calls)
{
    QList<int> tops;
    // Captures the second number of a box call, its top; being static, the pattern is built once.
    static const QRegularExpression box("^box \\d+,(\\d+) ");
    for (const QString &call : calls) {
        const QRegularExpressionMatch match = box.match(call);
        // Boxes side by side in one row share a top and are counted once.
        if (match.hasMatch() && !tops.contains(match.captured(1).toInt()))
            tops.append(match.captured(1).toInt());
    }
    return tops;
}

} // namespace

class SubstitutionPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void listForTheStaffRoom();
    void longDay_lowerLinesThenPages_data();
    void longDay_lowerLinesThenPages();
};

void SubstitutionPrintoutTest::listForTheStaffRoom()
{
    SubstitutionDay day = wednesday(0);
    day.lessons = {{1, "AB", {"1A"}, "Fizyka", "12", {Cover::Kind::Substitute, "CD", {}}},
                   {3, "AB", {"1C", "1D"}, "Historia", "20", {Cover::Kind::Cancelled, {}, {}}},
                   {4, "XY", {"2A"}, "Chemia", "", {Cover::Kind::Joined, {}, "2B"}}};
    // Only AB and CD have full names, so XY's row shows the bare code while the others show "name
    // (code)".
    const TeacherAssignment assignment(TeacherTables{{{"AB", "Anna Bąk", 18}, {"CD", "Celina Dąb", 18}}, {}});
    RecordingCanvas canvas;
    // A lesson number picks its hours by position from 1: lesson 3 shows the third entry,
    // 9:50-10:35.
    printSubstitutions(canvas, tenPoints(), day, {"8:00-8:45", "8:55-9:40", "9:50-10:35", "10:45-11:30"}, assignment);

    const QStringList texts =
        canvas.calls.filter(QRegularExpression("^text ")).replaceInStrings(QRegularExpression("^text \\d+,\\d+ "), "");
    QCOMPARE(texts, QStringList({"Zastępstwa na środę 16.12.2026",
                                 "Lekcja",
                                 "Godziny",
                                 "Klasa",
                                 "Nieobecny",
                                 "Zastępstwo",
                                 "Sala",
                                 "1",
                                 "8:00-8:45",
                                 "1A",
                                 "Anna Bąk (AB)",
                                 "Celina Dąb (CD)",
                                 "12",
                                 "3",
                                 "9:50-10:35",
                                 "1C, 1D",
                                 "Anna Bąk (AB)",
                                 "odwołana",
                                 "20",
                                 "4",
                                 "10:45-11:30",
                                 "2A",
                                 "XY",
                                 "łączona z 2B",
                                 ""}));
    // A list, on a portrait page in one job.
    QCOMPARE(canvas.calls.first(), "style 0");
    QVERIFY(canvas.calls.contains("portrait"));
    QVERIFY(!canvas.calls.contains("landscape"));
    QCOMPARE(canvas.calls.count("begin"), 1);
    QCOMPARE(canvas.calls.count("page"), 0);
}

void SubstitutionPrintoutTest::longDay_lowerLinesThenPages_data()
{
    QTest::addColumn<int>("lessons");
    QTest::addColumn<int>("rowDots"); // a line's height at 600 dots an inch (24 a layout millimetre)
    QTest::addColumn<int>("pages");
    QTest::newRow("a short day: the tallest lines") << 5 << 7 * 24 << 1;
    // Fifty lines of 168 dots would need 8400 dots, more than 270 × 24 = 6480, while 50 × 96 =
    // 4800 fits.
    QTest::newRow("a long day: lower lines on one page") << 50 << 4 * 24 << 1;
    // At 96 dots a line, 70 lessons take 6720 dots, past 6480, so a second page starts.
    QTest::newRow("beyond a page at the lowest") << 70 << 4 * 24 << 2;
}

void SubstitutionPrintoutTest::longDay_lowerLinesThenPages()
{
    QFETCH(int, lessons);
    QFETCH(int, rowDots);
    QFETCH(int, pages);
    RecordingCanvas canvas;
    printSubstitutions(canvas, tenPoints(), wednesday(lessons), {}, TeacherAssignment({}));
    QCOMPARE(canvas.calls.count("page") + 1, pages);
    const QList<int> tops = rowTops(canvas.calls);
    // The gap between the second and third distinct tops is one line's height.
    QCOMPARE(tops[2] - tops[1], rowDots);
    // No line below the page's printable height (270 layout millimetres).
    QVERIFY(*std::max_element(tops.begin(), tops.end()) + rowDots <= 270 * 24);
}

QTEST_GUILESS_MAIN(SubstitutionPrintoutTest)
#include "tst_substitution_printout.moc"
