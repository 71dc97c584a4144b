#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "support/core/school_class.h"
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
    schoolClass("2B", {"0/1 Fizyka@ 12 ", "1/2 fizyka@112", "4/5 12@lab"}),
    schoolClass("1A", {"0/1 Matematyka@12", "2/3 Fizyka@SALA GIM."}),
    schoolClass("1A", {"0/2 Fizyka@12"}),
};

} // namespace

class SchoolRenameTest : public QObject {
    Q_OBJECT
private slots:
    void planned_data();
    void planned();
    void written_butNeverOverAnotherEditorsSave();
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
    WorkingFolder folder({"PLAN"});
    QList<SchoolClass> asRead = {schoolClass("1A", {"0/1 Matematyka@12"}), schoolClass("2B", {"0/1 Fizyka@12"}),
                                 schoolClass("3C", {"0/1 Chemia@12"})};
    for (SchoolClass &schoolClass : asRead) {
        schoolClass.plan.setLevel(schoolClass.name.left(1));
        schoolClass.plan.setSection(schoolClass.name.mid(1));
        folder.writeFile("PLAN/" + schoolClass.name + ".dat", schoolClass.plan.bytes());
    }
    SchoolModel school(folder.path());
    const Renaming renaming = planRenaming(school.read().classes, SchoolText::Room, "12", "112");
    const QByteArray otherSave = schoolClass("2B", {"0/1 Fizyka@12", "0/2 Biologia@5"}).plan.bytes();
    folder.writeFile("PLAN/2B.dat", otherSave);
    QVERIFY(QFile::remove(folder.path("PLAN/3C.dat")));

    const QStringList leftOut = school.writeRenaming(renaming);

    QCOMPARE(leftOut, QStringList({"2B", "3C"}));
    QCOMPARE(folder.readFile("PLAN/1A.dat"), renaming.renamed[0].plan.bytes());
    QCOMPARE(TPlanRecord::fromBytes(folder.readFile("PLAN/1A.dat")).cell(roomColumn(0), 1), QStringLiteral("112"));
    QCOMPARE(folder.readFile("PLAN/2B.dat"), otherSave);
    QVERIFY(!QFile::exists(folder.path("PLAN/3C.dat")));
}

QTEST_GUILESS_MAIN(SchoolRenameTest)
#include "tst_school_rename.moc"
