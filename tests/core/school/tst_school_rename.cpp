#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "core/timetable/plan_file.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QTest>

Q_DECLARE_METATYPE(SchoolText)

namespace {

QStringList described(const Renaming &renaming)
{
    QStringList cells;
    for (const RenamedCell &cell : renaming.cells)
        cells << QStringLiteral("%1 %2/%3 %4").arg(cell.className).arg(cell.day).arg(cell.lesson).arg(cell.before);
    return cells;
}

const QList<SchoolClass> Classes = {
    schoolClass({"2B", {"0/1 Fizyka@ 12 ", "1/2 fizyka@112", "4/5 12@lab"}}),
    schoolClass({"1A", {"0/1 Matematyka@12", "2/3 Fizyka@SALA GIM."}}),
    schoolClass({"1A", {"0/2 Fizyka@12"}}),
};

} // namespace

class SchoolRenameTest : public QObject {
    Q_OBJECT
private slots:
    void planned_data();
    void planned();
    void written_butNeverOverAnotherEditorsSave();
    void renamed_recordAsASaveWritesIt();
};

void SchoolRenameTest::planned_data()
{
    QTest::addColumn<SchoolText>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("a room, blanks and case aside")
        << SchoolText::Room << "12" << QStringList{"1A 0/1 12", "2B 0/1  12 "};
    QTest::newRow("a subject, not a room of its name")
        << SchoolText::Subject << " FIZYKA" << QStringList{"1A 2/3 Fizyka", "2B 0/1 Fizyka", "2B 1/2 fizyka"};
    QTest::newRow("a room written with the word") << SchoolText::Room << "sala gim." << QStringList{"1A 2/3 SALA GIM."};
    QTest::newRow("nothing to change") << SchoolText::Room << "99" << QStringList();
    QTest::newRow("a blank text is none") << SchoolText::Subject << "  " << QStringList();
}

// 1A listed twice counts once, by its first plan.
void SchoolRenameTest::planned()
{
    QFETCH(SchoolText, text);
    QFETCH(QString, from);
    QFETCH(QStringList, cells);
    const Renaming renaming = planRenaming(Classes, text, from, "Nowa");
    QCOMPARE(described(renaming), cells);
    for (const SchoolClass &renamed : renaming.renamed) {
        for (const RenamedCell &cell : renaming.cells) {
            if (cell.className == renamed.name) {
                const int column = text == SchoolText::Room ? roomColumn(cell.day) : subjectColumn(cell.day);
                QCOMPARE(renamed.plan.cell(column, cell.lesson), QStringLiteral("Nowa"));
            }
        }
    }
}

// 2B was saved by another editor after the school was read, 3C removed: both
// are left as they are and named; 1A is written whole.
void SchoolRenameTest::written_butNeverOverAnotherEditorsSave()
{
    WorkingFolder folder;
    const QList<ClassPlan> plans = {
        {"1A", {"0/1 Matematyka@12"}}, {"2B", {"0/1 Fizyka@12"}}, {"3C", {"0/1 Chemia@12"}}};
    writeSchool(folder.path(), {.classes = plans});
    SchoolModel school(folder.path());
    const Renaming renaming = planRenaming(school.read().classes, SchoolText::Room, "12", "112");
    const QByteArray otherSave = planRecord({"2B", {"0/1 Fizyka@12", "0/2 Biologia@5"}}).bytes();
    writePlanFile(folder.path(), "2B", otherSave);
    QVERIFY(QFile::remove(planPath(folder.path(), "3C")));

    const QStringList leftOut = school.writeRenaming(renaming);

    QCOMPARE(leftOut, QStringList({"2B", "3C"}));
    const QByteArray written1A = folder.readFile(planPath(folder.path(), "1A"));
    QCOMPARE(written1A, renaming.renamed[0].plan.bytes());
    QCOMPARE(TPlanRecord::fromBytes(written1A).cell(roomColumn(0), 1), QStringLiteral("112"));
    QCOMPARE(folder.readFile(planPath(folder.path(), "2B")), otherSave);
    QVERIFY(!QFile::exists(planPath(folder.path(), "3C")));
}

// " 12 " renamed "112" left the old text's last blank in the field, and a
// cell once longer kept its tail: a renamed plan is zero after each text.
void SchoolRenameTest::renamed_recordAsASaveWritesIt()
{
    TPlanRecord read = planRecord({"1A", {"0/1 Wychowanie fizyczne@ 12 "}});
    read.setCell(subjectColumn(1), 2, u"Matematyka");
    read.setCell(subjectColumn(1), 2, u"Fizyka"); // "tyka" stays behind it

    const Renaming renaming = planRenaming({{"1A", read}}, SchoolText::Room, "12", "112");

    QCOMPARE(renaming.renamed.size(), 1);
    QCOMPARE(renaming.renamed[0].plan.bytes(),
             planRecord({"1A", {"0/1 Wychowanie fizyczne@112", "1/2 Fizyka"}}).bytes());
}

QTEST_GUILESS_MAIN(SchoolRenameTest)
#include "tst_school_rename.moc"
