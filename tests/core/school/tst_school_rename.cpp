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
    void summary_data();
    void summary();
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
    const QList<SkippedPlan> why = whyLeftOut(folder.path(), leftOut);
    QCOMPARE(why.size(), 2);
    QCOMPARE(why[0].fileName + ": " + why[0].reason,
             QStringLiteral("2B.dat: zapisany w międzyczasie przez kogoś innego"));
    QCOMPARE(why[1].fileName + ": " + why[1].reason, QStringLiteral("3C.dat: usunięty w międzyczasie"));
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

void SchoolRenameTest::summary_data()
{
    QTest::addColumn<QString>("onScreen");
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<QStringList>("leftOut"); // each "class reason"
    QTest::addColumn<QString>("notice");
    const QString skipped = QStringLiteral("\n\nPominięto plany:\n");
    QTest::newRow("every class written") << "" << QStringList() << QStringList() << "Zamieniono w klasach: 1A, 2B, 3C.";
    QTest::newRow("the class on screen in the grid")
        << "2B" << QStringList() << QStringList()
        << "Zamieniono w klasach: 1A, 2B, 3C.\nKlasa 2B jest zmieniona na ekranie, jeszcze nie zapisana.";
    QTest::newRow("a class on screen without the text")
        << "4D" << QStringList() << QStringList() << "Zamieniono w klasach: 1A, 2B, 3C.";
    QTest::newRow("skipped: unreadable, then left out")
        << "" << QStringList{"9Z"} << QStringList{"3C zapisany", "1A usunięty"}
        << "Zamieniono w klasach: 2B." + skipped
               + "9Z.dat: Read beyond end of file\n3C.dat: zapisany\n1A.dat: usunięty";
    QTest::newRow("nothing written") << "" << QStringList() << QStringList{"1A x", "2B y", "3C z"}
                                     << "Nie zamieniono w żadnej klasie." + skipped + "1A.dat: x\n2B.dat: y\n3C.dat: z";
}

// The notice at a rename's end names what changed and, by file, what was
// skipped and why.
void SchoolRenameTest::summary()
{
    QFETCH(QString, onScreen);
    QFETCH(QStringList, unreadable);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, notice);
    const QList<SchoolClass> classes = {schoolClass({"1A", {"0/1 Fizyka@12"}}), schoolClass({"2B", {"0/2 WF@12"}}),
                                        schoolClass({"3C", {"1/1 Chemia@12"}}), schoolClass({"4D", {"1/1 @13"}})};
    const Renaming renaming = planRenaming(classes, SchoolText::Room, "12", "112");
    QList<UnreadableFile> unread;
    for (const QString &name : unreadable)
        unread.append({name + ".dat", "Read beyond end of file"});
    QList<SkippedPlan> skipped;
    for (const QString &plan : leftOut)
        skipped.append({plan.section(u' ', 0, 0) + ".dat", plan.section(u' ', 1)});

    QCOMPARE(renamingSummary(renaming, onScreen, unread, skipped), notice);
}

QTEST_GUILESS_MAIN(SchoolRenameTest)
#include "tst_school_rename.moc"
