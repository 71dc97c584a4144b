/*
 * Tests the tab-separated year file: the bytes written for a year, reading them back, reading
 * files saved by spreadsheets with another encoding, loose spacing or capital letters, and the
 * problems reported for bad rows with the file name and line. It also tests YearDocument, which
 * reads and saves PLAN/rok.txt in a working folder and notices when another writer changes the
 * file. rowsOf flattens a SchoolYear into one string for the year and one per day off through
 * dayOffRow, so whole years compare in one QCOMPARE.
 */
#include "core/shared/io_error.h"
#include "core/shared/short_string.h"
#include "core/year/year_file.h"
#include "support/core/working_folder.h"

#include <QTest>

namespace {

// Uses all three kinds, a name with a comma and double quotes that must survive writing and
// reading, a span of several days, and a free day with an empty name.
const SchoolYear Sample{
    QDate(2026, 9, 1),
    QDate(2027, 6, 25),
    {{QDate(2026, 11, 11), QDate(2026, 11, 11), DayOff::Kind::Holiday, "Narodowe Święto Niepodległości"},
     {QDate(2027, 2, 15), QDate(2027, 2, 28), DayOff::Kind::Break, "Ferie zimowe, \"mazowieckie\""},
     {QDate(2027, 5, 4), QDate(2027, 5, 6), DayOff::Kind::FreeDay, {}}}};

// A null QDate prints as an empty string, so an unset year gives the row " ".
QStringList rowsOf(const SchoolYear &year)
{
    QStringList rows{year.first.toString(Qt::ISODate) + " " + year.last.toString(Qt::ISODate)};
    for (const DayOff &day : year.daysOff)
        rows << dayOffRow(day).join(u'|');
    return rows;
}

} // namespace

class YearFileTest : public QObject {
    Q_OBJECT
private slots:
    void savedFile_readBackWhole();
    void spreadsheetFile_read_data();
    void spreadsheetFile_read();
    void problems_namedWithTheirLines_data();
    void problems_namedWithTheirLines();
    void document_missingFileIsNoYear();
    void document_anotherEditorsSaveSeen();
    void document_failedWriteLeavesTheFileWhole();
};

void YearFileTest::savedFile_readBackWhole()
{
    const QByteArray bytes = yearFileBytes(Sample);
    // The file starts with a UTF-8 byte order mark, then the header row and the year's row of kind
    // "rok szkolny", with lines ending in CRLF.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFOd\tDo\tRodzaj\tNazwa\r\n2026-09-01\t2027-06-25\trok szkolny\r\n"));
    QStringList problems;
    QCOMPARE(rowsOf(yearFromFile(bytes, problems)), rowsOf(Sample));
    QCOMPARE(problems, QStringList());
}

void YearFileTest::spreadsheetFile_read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    // A blank "Do" cell makes the day off one day long, with its end set to its start.
    QTest::newRow("a blank end: the one day")
        << QByteArray("Od\tDo\tRodzaj\tNazwa\n2026-09-01\t2027-06-25\trok szkolny\n2027-05-04\t\twolne\tEgzamin\n")
        << QStringList{"2026-09-01 2027-06-25", "2027-05-04|2027-05-04|wolne|Egzamin"};
    // Cells and kinds are trimmed, kinds are matched regardless of case and stored in lower case,
    // blank lines are skipped, and Windows-1250 bytes are decoded. The year's row may come last
    // and is still taken as the year, while days off keep their file order.
    QTest::newRow("Windows-1250, kinds in capitals, blanks")
        << win1250::encode(QString::fromUtf8(
               " Od \tDo\tRodzaj\tNazwa\r\n\r\n 2027-02-15 \t2027-02-28\t PRZERWA \tFerie\r\n"
               "2026-11-11\t2026-11-11\tŚwięto\tNiepodległość\r\n2026-09-01\t2027-06-25\tRok szkolny\r\n"))
        << QStringList{"2026-09-01 2027-06-25", "2027-02-15|2027-02-28|przerwa|Ferie",
                       "2026-11-11|2026-11-11|święto|Niepodległość"};
    // Without a "rok szkolny" row the year stays unset, but its days off are still read.
    QTest::newRow("days off without the year's row: not set")
        << QByteArray("Od\tDo\tRodzaj\tNazwa\n2027-05-04\t2027-05-04\twolne\t\n")
        << QStringList{" ", "2027-05-04|2027-05-04|wolne|"};
    QTest::newRow("an empty file") << QByteArray() << QStringList{" "};
}

void YearFileTest::spreadsheetFile_read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QStringList problems;
    QCOMPARE(rowsOf(yearFromFile(bytes, problems)), rows);
    QCOMPARE(problems, QStringList());
}

void YearFileTest::problems_namedWithTheirLines_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a date as written in Poland") << QByteArray("1.09.2026\t2027-06-25\trok szkolny")
                                                 << "rok.txt, wiersz 3: data „1.09.2026” nie jest datą RRRR-MM-DD";
    QTest::newRow("no such day") << QByteArray("2027-02-29\t\twolne")
                                 << "rok.txt, wiersz 3: data „2027-02-29” nie jest datą RRRR-MM-DD";
    QTest::newRow("a bad end") << QByteArray("2027-02-15\tkoniec lutego\tprzerwa")
                               << "rok.txt, wiersz 3: data „koniec lutego” nie jest datą RRRR-MM-DD";
    QTest::newRow("the end first") << QByteArray("2027-02-28\t2027-02-15\tprzerwa")
                                   << "rok.txt, wiersz 3: koniec 2027-02-15 jest przed początkiem 2027-02-28";
    QTest::newRow("an unknown kind")
        << QByteArray("2027-02-15\t2027-02-28\tferie")
        << "rok.txt, wiersz 3: rodzaj „ferie” nie jest żadnym z: rok szkolny, święto, przerwa, wolne";
    // A repeated year row is reported with the line of the first one it clashes with.
    QTest::newRow("a second year") << QByteArray("2027-09-01\t2028-06-23\trok szkolny")
                                   << "rok.txt, wiersz 3: drugi wiersz „rok szkolny” (pierwszy: wiersz 2)";
}

void YearFileTest::problems_namedWithTheirLines()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, problem);
    QStringList problems;
    // The valid free day after the bad row shows that reading goes on past a problem.
    const SchoolYear year = yearFromFile("Od\tDo\tRodzaj\tNazwa\n2026-09-01\t2027-06-25\trok szkolny\n" + rows
                                             + "\n"
                                               "2027-05-04\t\twolne\n",
                                         problems);
    QCOMPARE(problems, QStringList{problem});
    // The row left out, the rest read.
    QCOMPARE(rowsOf(year).last(), "2027-05-04|2027-05-04|wolne|");
}

void YearFileTest::document_missingFileIsNoYear()
{
    WorkingFolder folder({"PLAN"});
    QStringList problems;
    // A missing file reads as an unset year with no problem, and reading does not create the file.
    QVERIFY(!YearDocument(folder.path()).read(problems).isSet());
    QCOMPARE(problems, QStringList());
    QVERIFY(!QFile::exists(folder.path("PLAN/rok.txt")));
}

void YearFileTest::document_anotherEditorsSaveSeen()
{
    WorkingFolder folder({"PLAN"});
    YearDocument document(folder.path());
    QStringList problems;
    // changedOnDisk is false after this document's own read or save, and it turns true once
    // another writer replaces the file.
    document.read(problems);
    QVERIFY(!document.changedOnDisk());
    folder.writeFile("PLAN/rok.txt", yearFileBytes(Sample));
    QVERIFY(document.changedOnDisk());
    document.save(Sample);
    QVERIFY(!document.changedOnDisk());
    QCOMPARE(folder.readFile("PLAN/rok.txt"), yearFileBytes(Sample));
}

// The save stopped once the new bytes are written but not yet in place: the
// file read before stays.
void YearFileTest::document_failedWriteLeavesTheFileWhole()
{
    WorkingFolder folder({"PLAN"});
    YearDocument document(folder.path());
    document.save(Sample);
    const auto failAtWritten = [](recordfile::SaveStep step, QIODevice &) {
        // Only the Written step throws; every other step passes through, so the failure comes
        // after the new bytes exist.
        if (step == recordfile::SaveStep::Written)
            throw IoError(IoError::DiskFull);
    };
    QVERIFY_THROWS_EXCEPTION(IoError, document.save(SchoolYear{QDate(2027, 9, 1), QDate(2028, 6, 30)}, failAtWritten));
    QCOMPARE(folder.readFile("PLAN/rok.txt"), yearFileBytes(Sample));
    // The file still holds the bytes of the document's last save, so it counts as unchanged.
    QVERIFY(!document.changedOnDisk());
}

QTEST_GUILESS_MAIN(YearFileTest)
#include "tst_year_file.moc"
