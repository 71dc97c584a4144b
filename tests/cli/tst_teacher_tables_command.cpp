/*
 * Runs listTeacherTables on a temporary school folder and checks what it prints, what it reports
 * on err and the exit code it returns. writeSchool lays down the class plans, and each test adds
 * nauczyciele.txt and przydzial.txt under PLAN beside them. listIn captures both streams into
 * strings. One test compares the whole output for good files, a data-driven test checks the
 * messages and codes for faulty inputs, and one checks a folder with no PLAN subfolder.
 */
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "core/shared/io_error.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QTest>
#include <QTextStream>

namespace {

// Tab-separated with CRLF line ends; KW's quoted name holds a line break and KW's Pensum is empty.
const QByteArray Teachers = "Skrót\tImię i nazwisko\tPensum\r\nKW\t\"Anna\nKowalska\"\t\r\nMN\tMarek Nowak\t12\r\n";
// LF line ends here; 1A's subject has a trailing space and differs in case from the plan, and 2B's
// row names no teacher.
const QByteArray Assignment = "Klasa\tPrzedmiot\tNauczyciel\n1A\tfizyka \tKW\n2B\tFizyka\t\n";

// 1A's Fizyka has its teacher in any spelling; 2B's row waits for one, and
// no row gives Chemia.
const SchoolPlans Plans = {.classes = {{"1A", {"0/1 Fizyka", "1/2 FIZYKA", "4/3 Chemia"}}, {"2B", {"0/1 Fizyka"}}}};

// The break inside KW's name is printed as ␤ and the trailing space of "fizyka " is dropped. Each
// lesson without a teacher is listed by class, day, lesson number and subject: "4/3 Chemia" in 1A
// becomes Piątek, lesson 3, and "0/1 Fizyka" in 2B becomes Poniedziałek, lesson 1.
const QString Output = "Skrót\tImię i nazwisko\tPensum\n"
                       "KW\tAnna␤Kowalska\t18\n"
                       "MN\tMarek Nowak\t12\n"
                       "\n"
                       "Klasa\tPrzedmiot\tNauczyciel\n"
                       "1A\tfizyka\tKW\n"
                       "2B\tFizyka\t\n"
                       "\n"
                       "Lekcje bez nauczyciela:\n"
                       "1A\tPiątek\t3\tChemia\n"
                       "2B\tPoniedziałek\t1\tFizyka\n";

struct Listing {
    QString out;
    QString err;
    int code = -1;
};

// Runs the command on folder with both streams writing into a fresh Listing, and keeps the
// returned exit code.
Listing listIn(const QString &folder)
{
    Listing listing;
    QTextStream out(&listing.out);
    QTextStream err(&listing.err);
    listing.code = listTeacherTables(folder, out, err);
    return listing;
}

} // namespace

class TeacherTablesCommandTest : public QObject {
    Q_OBJECT

private slots:
    void listing_tablesAndLessonsWithoutTeacher();
    void listing_problemsAndCodes_data();
    void listing_problemsAndCodes();
    void listing_noPlanFolder();
};

void TeacherTablesCommandTest::listing_tablesAndLessonsWithoutTeacher()
{
    WorkingFolder folder({"PLAN"});
    writeSchool(folder.path(), Plans);
    folder.writeFile("PLAN/nauczyciele.txt", Teachers);
    folder.writeFile("PLAN/przydzial.txt", Assignment);

    const Listing listing = listIn(folder.path());

    QCOMPARE(listing.out, Output);
    QCOMPARE(listing.err, QString());
    QCOMPARE(listing.code, int(ExitDone));
}

void TeacherTablesCommandTest::listing_problemsAndCodes_data()
{
    QTest::addColumn<QStringList>("unreadablePlans");
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<bool>("teachersFileUnreadable");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("code");

    // The appended row is row 4 of przydzial.txt, counting the header as row 1; unknown names are
    // reported but the code is still ExitDone.
    QTest::newRow("an unknown class and teacher named")
        << QStringList() << Assignment + "5Z\tFizyka\tXY\n"
        << false
        << QStringList{"przydzial.txt, wiersz 4: nie ma klasy 5Z", "przydzial.txt, wiersz 4: nie ma nauczyciela XY"}
        << int(ExitDone);
    // Class 3C's plan is written unreadable, so its row is reported only as a skipped plan file,
    // not as an unknown class, and the code becomes ExitFiles.
    QTest::newRow("a plan that cannot be read")
        << QStringList{"3C"} << Assignment + "3C\tFizyka\tMN\n"
        << false << QStringList{"pominięto PLAN/3C.dat: " + IoError::messageFor(IoError::ReadBeyondEnd)}
        << int(ExitFiles);
    // With no teachers read, KW in row 2 is reported as unknown as well.
    QTest::newRow("a file that cannot be read")
        << QStringList() << Assignment << true
        << QStringList{"nauczyciele.txt: nie można odczytać: " + IoError::messageFor(IoError::AccessDenied),
                       "przydzial.txt, wiersz 2: nie ma nauczyciela KW"}
        << int(ExitFiles);
}

void TeacherTablesCommandTest::listing_problemsAndCodes()
{
    QFETCH(QStringList, unreadablePlans);
    QFETCH(QByteArray, assignment);
    QFETCH(bool, teachersFileUnreadable);
    QFETCH(QStringList, told);
    QFETCH(int, code);

    WorkingFolder folder({"PLAN"});
    writeSchool(folder.path(), {.classes = Plans.classes, .unreadable = unreadablePlans});
    // A folder in place of nauczyciele.txt makes that file unreadable.
    if (teachersFileUnreadable)
        QVERIFY(QDir(folder.path("PLAN")).mkdir("nauczyciele.txt"));
    else
        folder.writeFile("PLAN/nauczyciele.txt", Teachers);
    folder.writeFile("PLAN/przydzial.txt", assignment);

    const Listing listing = listIn(folder.path());

    QStringList lines;
    // Each expected message is prefixed with the program name and a colon, and ends with a
    // newline.
    for (const QString &line : told)
        lines << Program + ": " + line + "\n";
    QCOMPARE(listing.err, lines.join(QString()));
    QCOMPARE(listing.code, code);
    // Whatever went wrong, the lessons without a teacher are still listed at the end.
    QVERIFY(listing.out.endsWith("Lekcje bez nauczyciela:\n1A\tPiątek\t3\tChemia\n2B\tPoniedziałek\t1\tFizyka\n"));
}

void TeacherTablesCommandTest::listing_noPlanFolder()
{
    // No PLAN subfolder is made, so nothing is listed and the code is ExitFiles.
    WorkingFolder folder;

    const Listing listing = listIn(folder.path());

    QCOMPARE(listing.out, QString());
    QVERIFY2(listing.err.startsWith(Program + ": brak folderu planów "), qPrintable(listing.err));
    QCOMPARE(listing.code, int(ExitFiles));
}

QTEST_GUILESS_MAIN(TeacherTablesCommandTest)
#include "tst_teacher_tables_command.moc"
