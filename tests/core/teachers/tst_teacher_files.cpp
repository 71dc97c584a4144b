/*
 * Checks how the two tab-separated teacher files, nauczyciele.txt (short name, full name, load)
 * and przydzial.txt (class, subject, teacher), are read into TeacherTables and written back.
 * teacherTablesFromFiles parses raw bytes against a list of class names and returns the tables
 * together with problems that name the file and the line. TeacherTablesDocument wraps it for a
 * working folder: it reads, saves, and reports which of its files changed on disk since it last
 * read or saved them. proposedAssignment and renameTeacher work on tables in memory, and the first
 * is checked against a School built by schoolOf.
 */
#include "core/school/school.h"
#include "core/shared/io_error.h"
#include "core/shared/short_string.h"
#include "core/teachers/assignment_edits.h"
#include "core/teachers/teacher_files.h"
#include "core/teachers/teacher_tables_document.h"
#include "core/timetable/plan_file.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QStringList ClassNames = {"1A", "2B"};

// Shared expected tables: ŁŻ's full name holds a comma and quotes, so a save must quote it. 1A's
// physical education has two rows for one class and subject with different teachers, and both are
// kept. 2B's Polish has no teacher yet, which is allowed.
const TeacherTables Sample = {
    .teachers = {{"KW", "Anna Kowalska", 18}, {"ŁŻ", "Łucja Żółć, \"Lusia\"", 18}, {"MN", "Marek Nowak-Świątek", 12}},
    .assignment = {{"1A", "Język polski", "KW"},
                   {"1A", "Wychowanie fizyczne", "ŁŻ"},
                   {"1A", "Wychowanie fizyczne", "MN"},
                   {"2B", "Język polski", ""}},
};

// Reads a test file from the Qt resource prefix :/calc/ and aborts the whole test run with qFatal
// when the resource cannot be opened.
QByteArray fixture(const QString &name)
{
    QFile file(":/calc/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

// Parses only a teachers file: the assignment bytes are empty and the known classes are 1A and 2B.
TeacherTablesRead readTeachers(const QByteArray &teachers)
{
    return teacherTablesFromFiles(teachers, {}, ClassNames);
}

} // namespace

class TeacherFilesTest : public QObject {
    Q_OBJECT

private slots:
    void text_readInEitherCodePage_data();
    void text_readInEitherCodePage();
    void calcFile_readAsSaved();
    void savedFile_readBackWhole();
    void savedFile_byteOrderMarkAndWindowsLineEnds();
    void problems_namedWithTheirLines_data();
    void problems_namedWithTheirLines();
    void rowsWithProblems_keptForTheSave();

    void document_missingFilesAreEmptyTables();
    void document_unreadableFileNamed();
    void document_anotherEditorsSaveSeen_data();
    void document_anotherEditorsSaveSeen();
    void document_failedWriteLeavesTheFileWhole();

    void proposed_eachClassSubjectTheAssignmentLacks();
    void rename_changesBothTables_data();
    void rename_changesBothTables();
};

void TeacherFilesTest::text_readInEitherCodePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<Teacher>>("teachers");

    // KW's load column is blank and reads back as 18, so a blank load takes that value; ŁŻ's 20 is
    // kept as written.
    const QList<Teacher> kowalska = {{"KW", "Anna Kowalska", 18}, {"ŁŻ", "Łucja Żółć", 20}};
    const QByteArray text = "Skrót\tImię i nazwisko\tPensum\nKW\tAnna Kowalska\t\nŁŻ\tŁucja Żółć\t20\n";
    QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF" + text << kowalska;
    QTest::newRow("UTF-8 without it") << text << kowalska;
    // The same text re-encoded to Windows-1250 carries no marker, yet it must give identical
    // teachers.
    QTest::newRow("Windows-1250") << win1250::encode(QString::fromUtf8(text)) << kowalska;
    // A blank line before the header, a line of only a tab and a space, blanks around fields and
    // no line end after the last row are all tolerated, and each field is trimmed.
    QTest::newRow("CR LF, blank lines, blanks at the ends")
        << QByteArray("\r\n Skrót \tImię i nazwisko\tPensum\r\n\r\n\t \r\n KW\tAnna Kowalska \t \r\n"
                      "ŁŻ\tŁucja Żółć\t20")
        << kowalska;
    // A doubled quote inside a quoted field becomes one quote, a line break there stays in the
    // name, and a quoted 18 still reads as a number.
    QTest::newRow("quoted fields, a quote and a line break inside")
        << QByteArray("Skrót\tImię i nazwisko\tPensum\n\"KW\"\t\"Anna \"\"Ania\"\"\nKowalska\"\t\"18\"\n")
        << QList<Teacher>{{"KW", "Anna \"Ania\"\nKowalska", 18}};
}

void TeacherFilesTest::text_readInEitherCodePage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<Teacher>, teachers);

    const TeacherTablesRead read = readTeachers(bytes);

    QCOMPARE(read.tables.teachers, teachers);
    // Every row must read without any problem, not merely yield the right teachers.
    QCOMPARE(read.problems, QStringList());
}

// Saved by LibreOffice Calc as tab-separated Windows-1250 text (see
// calc/make_calc_files.sh): a name quoted for its quotes, a blank load.
void TeacherFilesTest::calcFile_readAsSaved()
{
    const TeacherTablesRead read = teacherTablesFromFiles(fixture("nauczyciele.txt"), fixture("przydzial.txt"),
                                                          ClassNames);

    QCOMPARE(read.tables, Sample);
    QCOMPARE(read.problems, QStringList());
}

void TeacherFilesTest::savedFile_readBackWhole()
{
    WorkingFolder folder({"PLAN"});
    TeacherTables tables = Sample;
    // The tab in this name forces the save to quote the field, and a load of 0 must come back as
    // 0, unlike a blank load, which reads as 18.
    tables.teachers.append({"TAB", "Imię\tz tabulatorem", 0});
    TeacherTablesDocument document(folder.path());

    document.save(tables);
    // A second document on the same folder reads the save. The school lists 1A and 2B, so no
    // assignment row is flagged.
    const TeacherTablesRead read = TeacherTablesDocument(folder.path()).read(schoolOf({{"1A"}, {"2B"}}));

    QCOMPARE(read.tables, tables);
    QCOMPARE(read.problems, QStringList());
}

void TeacherFilesTest::savedFile_byteOrderMarkAndWindowsLineEnds()
{
    WorkingFolder folder({"PLAN"});
    TeacherTablesDocument(folder.path()).save({{{"ŁŻ", "Łucja Żółć", 18}}, {{"1A", "Język polski", "ŁŻ"}}});

    // The save starts each file with the UTF-8 byte-order mark, writes the header first and ends
    // every line with CR LF, the last one included.
    QCOMPARE(folder.readFile("PLAN/nauczyciele.txt"),
             "\xEF\xBB\xBF" + QString("Skrót\tImię i nazwisko\tPensum\r\nŁŻ\tŁucja Żółć\t18\r\n").toUtf8());
    QCOMPARE(folder.readFile("PLAN/przydzial.txt"),
             "\xEF\xBB\xBF" + QString("Klasa\tPrzedmiot\tNauczyciel\r\n1A\tJęzyk polski\tŁŻ\r\n").toUtf8());
}

void TeacherFilesTest::problems_namedWithTheirLines_data()
{
    QTest::addColumn<QByteArray>("teachers");
    QTest::addColumn<QByteArray>("assignment");
    QTest::addColumn<QStringList>("problems");

    const QByteArray teachersHeader = "Skrót\tImię i nazwisko\tPensum\n";
    const QByteArray assignmentHeader = "Klasa\tPrzedmiot\tNauczyciel\n";
    // The assignment file opens with a blank line, so its header is on the second line of the file
    // and is reported there: blank lines are skipped but still counted.
    QTest::newRow("wrong headers") << QByteArray("Skrot\tNazwisko\tPensum\nKW\t\t\n")
                                   << QByteArray("\nKlasa\tPrzedmiot\n")
                                   << QStringList{"nauczyciele.txt, wiersz 1: nagłówek powinien brzmieć: Skrót, Imię "
                                                  "i nazwisko, Pensum",
                                                  "przydzial.txt, wiersz 2: nagłówek powinien brzmieć: Klasa, "
                                                  "Przedmiot, Nauczyciel"};
    // Loads must be whole numbers from 0 to 60. The last two rows hold 60 and 0, the two ends of
    // that range, and raise nothing.
    QTest::newRow("loads") << teachersHeader + "A\t\t61\nB\t\t-1\nC\t\t1.5\nD\t\tdużo\nE\t\t60\nF\t\t0\n"
                           << QByteArray()
                           << QStringList{
                                  "nauczyciele.txt, wiersz 2: pensum „61” nie jest liczbą całkowitą od 0 do 60",
                                  "nauczyciele.txt, wiersz 3: pensum „-1” nie jest liczbą całkowitą od 0 do 60",
                                  "nauczyciele.txt, wiersz 4: pensum „1.5” nie jest liczbą całkowitą od 0 do 60",
                                  "nauczyciele.txt, wiersz 5: pensum „dużo” nie jest liczbą całkowitą od 0 "
                                  "do 60"};
    // The blank third line is skipped silently, and KW's row with only two fields is no problem.
    // On the fifth line, kw is trimmed and matched against KW regardless of letter case, and the
    // message points back to the second line.
    QTest::newRow("short names missing or twice")
        << teachersHeader + "KW\tAnna\n\n\tBez skrótu\n kw \tDruga\n"
        << QByteArray()
        << QStringList{"nauczyciele.txt, wiersz 4: brak skrótu",
                       "nauczyciele.txt, wiersz 5: skrót kw powtarza się (wiersz 2)"};
    // A line break inside a quoted field: the next row begins a line later.
    QTest::newRow("unknown classes and teachers, empty fields")
        << teachersHeader + "KW\t\"Anna\nKowalska\"\n"
        << assignmentHeader + "1a\tFizyka\tkw\n5Z\tFizyka\tKW\n\t\tKW\n2B\tChemia\tXY\n2B\tBiologia\t\n"
        << QStringList{"przydzial.txt, wiersz 3: nie ma klasy 5Z", "przydzial.txt, wiersz 4: brak klasy",
                       "przydzial.txt, wiersz 4: brak przedmiotu", "przydzial.txt, wiersz 5: nie ma nauczyciela XY"};
    // The quoted name breaks with CR LF, which counts as one line, so the repeated KW after it
    // sits on the fourth line of the file.
    QTest::newRow("lines after a quoted line break")
        << teachersHeader + "KW\t\"Anna\r\nKowalska\"\nKW\n"
        << QByteArray() << QStringList{"nauczyciele.txt, wiersz 4: skrót KW powtarza się (wiersz 2)"};
    // The trailing tab makes a fifth, empty field; a single warning covers every field after the
    // third.
    QTest::newRow("fields beyond the table's")
        << teachersHeader + "KW\tAnna\t18\tuwagi\t\n"
        << QByteArray() << QStringList{"nauczyciele.txt, wiersz 2: pola po 3. zostaną pominięte"};
}

// Compares only the problem lists, in order. In the unknown-classes row, 1a and kw pass because
// class and teacher are matched regardless of case. A row with empty class and subject gives two
// problems, and an empty teacher gives none.
void TeacherFilesTest::problems_namedWithTheirLines()
{
    QFETCH(QByteArray, teachers);
    QFETCH(QByteArray, assignment);
    QFETCH(QStringList, problems);

    QCOMPARE(teacherTablesFromFiles(teachers, assignment, ClassNames).problems, problems);
}

void TeacherFilesTest::rowsWithProblems_keptForTheSave()
{
    // The duplicate kw, the unknown class 5Z and the unknown teacher XY all raise problems. Yet
    // each row stays in the tables as written, with the default load of 18, so saving what was
    // read loses nothing.
    const TeacherTablesRead read = teacherTablesFromFiles("Skrót\tImię i nazwisko\tPensum\nKW\tAnna\nkw\tDruga\n",
                                                          "Klasa\tPrzedmiot\tNauczyciel\n5Z\tFizyka\tXY\n", ClassNames);

    QCOMPARE(read.tables, (TeacherTables{{{"KW", "Anna", 18}, {"kw", "Druga", 18}}, {{"5Z", "Fizyka", "XY"}}}));
}

void TeacherFilesTest::document_missingFilesAreEmptyTables()
{
    WorkingFolder folder({"PLAN"});
    TeacherTablesDocument document(folder.path());

    // Read with an empty School while PLAN holds neither file.
    const TeacherTablesRead read = document.read({});

    QCOMPARE(read.tables, TeacherTables());
    QCOMPARE(read.problems, QStringList());
    // Reading must not create the files it did not find.
    QCOMPARE(QDir(folder.path("PLAN")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // Files that were absent and stay absent do not count as changed.
    QCOMPARE(document.changedOnDisk(), QStringList());
}

// A folder where the file belongs cannot be read as one; the other file is.
void TeacherFilesTest::document_unreadableFileNamed()
{
    WorkingFolder folder({"PLAN", "PLAN/nauczyciele.txt"});
    folder.writeFile("PLAN/przydzial.txt", "Klasa\tPrzedmiot\tNauczyciel\n1A\tFizyka\t\n");
    // The school marks 2B as unreadable, yet read.problems holds only the teachers file's failure,
    // and that entry carries no line number.
    writeSchool(folder.path(), {.classes = {{"1A"}}, .unreadable = {"2B"}});

    TeacherTablesDocument document(folder.path());
    const TeacherTablesRead read = document.read(readSchool(folder.path()));

    QCOMPARE(read.problems,
             QStringList{"nauczyciele.txt: nie można odczytać: " + IoError::messageFor(IoError::AccessDenied)});
    // The assignment file is still read in full despite the failure of the other file.
    QCOMPARE(read.tables.assignment, (QList<AssignmentRow>{{"1A", "Fizyka", ""}}));
}

void TeacherFilesTest::document_anotherEditorsSaveSeen_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("changed");

    QTest::newRow("nothing") << QString() << QStringList();
    QTest::newRow("a line added") << "write PLAN/przydzial.txt" << QStringList{"przydzial.txt"};
    QTest::newRow("a file made") << "write PLAN/nauczyciele.txt" << QStringList{"nauczyciele.txt"};
    QTest::newRow("a file removed") << "remove PLAN/przydzial.txt" << QStringList{"przydzial.txt"};
}

void TeacherFilesTest::document_anotherEditorsSaveSeen()
{
    QFETCH(QString, change);
    QFETCH(QStringList, changed);

    WorkingFolder folder({"PLAN"});
    const QByteArray assignment = "Klasa\tPrzedmiot\tNauczyciel\n1A\tFizyka\t\n";
    folder.writeFile("PLAN/przydzial.txt", assignment);
    TeacherTablesDocument document(folder.path());
    // This read records the state the document later compares against; nauczyciele.txt does not
    // exist yet.
    document.read({});

    // mid(6) and mid(7) strip the words write and remove together with their following space,
    // leaving the path inside the folder.
    if (change.startsWith("write"))
        folder.writeFile(change.mid(6), assignment + "1A\tChemia\t\n");
    else if (change.startsWith("remove"))
        QVERIFY(QFile::remove(folder.path(change.mid(7))));

    // Only files changed since the read are listed, by bare file name; a file created or deleted
    // counts as changed.
    QCOMPARE(document.changedOnDisk(), changed);
    document.save(Sample);
    // After its own save the document takes the files as just written, so nothing is reported as
    // changed.
    QCOMPARE(document.changedOnDisk(), QStringList());
}

// The save stopped once the new bytes are written but not yet in place, as
// a full disk or a killed process stops it: the file read before stays.
void TeacherFilesTest::document_failedWriteLeavesTheFileWhole()
{
    WorkingFolder folder({"PLAN"});
    TeacherTablesDocument document(folder.path());
    document.save(Sample);
    const QByteArray saved = folder.readFile("PLAN/nauczyciele.txt");

    // Save hook called at each recordfile::SaveStep; it throws only at the Written step and lets
    // the other steps run.
    const auto failAtWritten = [](recordfile::SaveStep step, QIODevice &) {
        if (step == recordfile::SaveStep::Written)
            throw IoError(IoError::DiskFull);
    };
    // The IoError must leave save() rather than being swallowed.
    QVERIFY_THROWS_EXCEPTION(IoError, document.save({{{"XY", "Inny", 1}}, {}}, failAtWritten));

    QCOMPARE(folder.readFile("PLAN/nauczyciele.txt"), saved);
    // No scratch file is left beside the two saved files.
    QCOMPARE(QDir(folder.path("PLAN")).entryList(QDir::Files), (QStringList{"nauczyciele.txt", "przydzial.txt"}));
    // The failed save must not make the document see its own files as changed.
    QCOMPARE(document.changedOnDisk(), QStringList());
}

// Subjects in other spellings are one; a row still without its teacher
// counts as given. Classes in class order, subjects as their week brings them.
void TeacherFilesTest::proposed_eachClassSubjectTheAssignmentLacks()
{
    // 10A is given first but proposed last, after 2B. So classes are ordered neither as given nor
    // as plain text, which would put 10A before 1A.
    const School school = schoolOf({
        {"10A", {"0/1 Chemia"}},
        {"2B", {"0/2 Fizyka", "0/1 Matematyka", "1/1 fizyka ", "4/13 Religia", "1/3 Biologia"}},
        {"1A", {"0/1 Historia", "0/2 Język polski"}},
    });
    // The row 2b with MATEMATYKA matches 2B's Matematyka despite the case and the blank, so it is
    // not proposed. 1A's Historia has no teacher but counts as given.
    const TeacherTables tables = {{}, {{"2b", " MATEMATYKA", "KW"}, {"1A", "Historia", ""}}};

    // 2B's Fizyka at 0/2 and fizyka at 1/1 give one row in the first spelling seen. 2B's rows
    // follow the week: 0/2, then 1/3, then 4/13.
    const QList<AssignmentRow> expected = {{"1A", "Język polski", ""},
                                           {"2B", "Fizyka", ""},
                                           {"2B", "Biologia", ""},
                                           {"2B", "Religia", ""},
                                           {"10A", "Chemia", ""}};
    QCOMPARE(proposedAssignment(school, tables), expected);
}

void TeacherFilesTest::rename_changesBothTables_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QString>("teachers");
    QTest::addColumn<QString>("assigned");

    // The new name is trimmed and replaces KW both in the teacher list and in KW's assignment row.
    // The last assignment row has no teacher and shows as -.
    QTest::newRow("new name") << "KW"
                              << " AK " << true << "AK ŁŻ MN"
                              << "AK ŁŻ MN -";
    // The old name is found regardless of letter case, and a change of case alone is allowed.
    QTest::newRow("letter case") << "łż"
                                 << "Łż" << true << "KW Łż MN"
                                 << "KW Łż MN -";
    // mn matches MN regardless of case, so the rename is refused and both tables stay as they
    // were.
    QTest::newRow("another's name") << "KW"
                                    << "mn" << false << "KW ŁŻ MN"
                                    << "KW ŁŻ MN -";
    // A new name of blanks and an empty old name are both refused, leaving the tables untouched.
    QTest::newRow("blank new name") << "KW"
                                    << " " << false << "KW ŁŻ MN"
                                    << "KW ŁŻ MN -";
    QTest::newRow("blank old name") << ""
                                    << "AK" << false << "KW ŁŻ MN"
                                    << "KW ŁŻ MN -";
}

void TeacherFilesTest::rename_changesBothTables()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, renamed);
    QFETCH(QString, teachers);
    QFETCH(QString, assigned);

    TeacherTables tables = Sample;
    // renameTeacher edits the tables in place and returns whether it renamed anything.
    QCOMPARE(renameTeacher(tables, from, to), renamed);

    QStringList names;
    for (const Teacher &teacher : tables.teachers)
        names << teacher.shortName;
    QCOMPARE(names.join(' '), teachers);
    names.clear();
    for (const AssignmentRow &row : tables.assignment)
        names << (row.teacher.isEmpty() ? "-" : row.teacher);
    QCOMPARE(names.join(' '), assigned);
}

QTEST_GUILESS_MAIN(TeacherFilesTest)
#include "tst_teacher_files.moc"
