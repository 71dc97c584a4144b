/*
 * Tests the school-wide rename of a room or subject text. planRenaming finds matching cells in the
 * read classes and returns the changed plans along with each cell's old text.
 * SchoolModel::writeRenaming writes those plans back, but leaves out any plan another editor saved
 * or removed after the read. whyLeftOut and renamingSummary turn that outcome into the notice a
 * user sees, and unholdableInPlans names the characters the plan files cannot hold. The write
 * tests depend on the order read, plan, change the disk, write, because writeRenaming checks each
 * file against what the model read.
 */
#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "core/shared/io_error.h"
#include "core/shared/record_file.h"
#include "core/shared/short_string.h"
#include "core/timetable/plan_file.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"

#include <QFileDevice>
#include <QMap>
#include <QScopeGuard>
#include <QTest>

// The declaration lets SchoolText serve as a QTest data column.
Q_DECLARE_METATYPE(SchoolText)

namespace {

QStringList described(const Renaming &renaming)
{
    QStringList cells;
    // Each cell reads as "class day/lesson old text", with the old text's blanks kept, as in "2B
    // 0/1  12 ".
    for (const RenamedCell &cell : renaming.cells)
        cells << QStringLiteral("%1 %2/%3 %4").arg(cell.className).arg(cell.day).arg(cell.lesson).arg(cell.before);
    return cells;
}

// The fixture also holds text that must not match: a subject named 12, a room 112, and a second 1A
// whose plan is never used.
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
    void written_allOrNamed_data();
    void written_allOrNamed();
    void renamed_recordAsASaveWritesIt();
    void summary_data();
    void summary();
    void unholdable_data();
    void unholdable();
};

void SchoolRenameTest::planned_data()
{
    QTest::addColumn<SchoolText>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("cells");
    // Matching trims blanks and ignores case, so " 12 " matches while 112 and the subject 12 do
    // not.
    QTest::newRow("a room, blanks and case aside") << SchoolText::Room << "12"
                                                   << "Nowa" << QStringList{"1A 0/1 12", "2B 0/1  12 "};
    QTest::newRow("a subject, not a room of its name")
        << SchoolText::Subject << " FIZYKA"
        << "Nowa" << QStringList{"1A 2/3 Fizyka", "2B 0/1 Fizyka", "2B 1/2 fizyka"};
    QTest::newRow("a room written with the word") << SchoolText::Room << "sala gim."
                                                  << "Nowa" << QStringList{"1A 2/3 SALA GIM."};
    QTest::newRow("nothing to change") << SchoolText::Room << "99"
                                       << "Nowa" << QStringList();
    QTest::newRow("a blank text is none") << SchoolText::Subject << "  "
                                          << "Nowa" << QStringList();
    // When the new text equals the old, only cells spelled otherwise change: " 12 " does, and the
    // plain 12 of 1A does not.
    QTest::newRow("the same text: only other spellings change") << SchoolText::Room << "12"
                                                                << "12" << QStringList{"2B 0/1  12 "};
    // "Fizyka" changes in both classes, but 2B's "fizyka" already matches and is not listed.
    QTest::newRow("the same text, spelled as every cell") << SchoolText::Subject << "fizyka"
                                                          << "fizyka" << QStringList{"1A 2/3 Fizyka", "2B 0/1 Fizyka"};
}

// 1A listed twice counts once, by its first plan.
void SchoolRenameTest::planned()
{
    QFETCH(SchoolText, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, cells);
    const Renaming renaming = planRenaming(Classes, text, from, to);
    QCOMPARE(described(renaming), cells);
    for (const SchoolClass &renamed : renaming.renamed) {
        for (const RenamedCell &cell : renaming.cells) {
            if (cell.className == renamed.name) {
                // The renamed text sits in the room or the subject column of the cell's day,
                // depending on which kind of text was renamed.
                const int column = text == SchoolText::Room ? roomColumn(cell.day) : subjectColumn(cell.day);
                QCOMPARE(renamed.plan.cell(column, cell.lesson), to);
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
    // The renaming is planned from the model's read, before the disk changes under it.
    const Renaming renaming = planRenaming(school.read().classes, SchoolText::Room, "12", "112");
    const QByteArray otherSave = planRecord({"2B", {"0/1 Fizyka@12", "0/2 Biologia@5"}}).bytes();
    writePlanFile(folder.path(), "2B", otherSave);
    QVERIFY(QFile::remove(planPath(folder.path(), "3C")));

    const RenamingWrite write = school.writeRenaming(renaming);

    QCOMPARE(write.leftOut, QStringList({"2B", "3C"}));
    QCOMPARE(write.written, QStringList{"1A"});
    QVERIFY(write.failed.isEmpty());
    // whyLeftOut checks the disk again to give each file its reason, in the order of leftOut.
    const QList<SkippedPlan> why = whyLeftOut(folder.path(), write.leftOut);
    QCOMPARE(why.size(), 2);
    QCOMPARE(why[0].fileName + ": " + why[0].reason,
             QStringLiteral("2B.dat: zapisany w międzyczasie przez kogoś innego"));
    QCOMPARE(why[1].fileName + ": " + why[1].reason, QStringLiteral("3C.dat: usunięty w międzyczasie"));
    const QByteArray written1A = folder.readFile(planPath(folder.path(), "1A"));
    // renamed[0] is 1A because the read lists the classes in class order.
    QCOMPARE(written1A, renaming.renamed[0].plan.bytes());
    QCOMPARE(TPlanRecord::fromBytes(written1A).cell(roomColumn(0), 1), QStringLiteral("112"));
    QCOMPARE(folder.readFile(planPath(folder.path(), "2B")), otherSave);
    // The removed plan stays removed; the write does not bring it back.
    QVERIFY(!QFile::exists(planPath(folder.path(), "3C")));
}

void SchoolRenameTest::written_allOrNamed_data()
{
    QTest::addColumn<QString>("readOnly"); // a class whose plan is read-only, or none
    QTest::addColumn<QString>("failing");  // a class whose save fails, once begun, or none
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("failed"); // each "file: error"
    QTest::newRow("every plan written") << ""
                                        << "" << QStringList{"1A", "2B", "3C"} << QStringList();
    // One read-only plan stops every write, 1A and 3C included.
    QTest::newRow("a read-only plan: none written") << "2B"
                                                    << "" << QStringList() << QStringList{"2B.dat: File access denied"};
    // A failure that starts only once writing has begun still lets the other plans be written.
    QTest::newRow("a save that fails all the same: the others written")
        << ""
        << "2B" << QStringList{"1A", "3C"} << QStringList{"2B.dat: Disk full"};
}

// Whether a plan takes the save is known before any is written, so that a
// read-only plan leaves the school as it was; a save that fails only once
// begun (a disk that fills) leaves that plan whole, and the others are
// written. Either way each plan that failed is named with the error.
void SchoolRenameTest::written_allOrNamed()
{
    QFETCH(QString, readOnly);
    QFETCH(QString, failing);
    QFETCH(QStringList, written);
    QFETCH(QStringList, failed);
    WorkingFolder folder;
    writeSchool(folder.path(),
                {.classes = {{"1A", {"0/1 Matematyka@12"}}, {"2B", {"0/1 Fizyka@12"}}, {"3C", {"0/1 Chemia@12"}}}});
    SchoolModel school(folder.path());
    const Renaming renaming = planRenaming(school.read().classes, SchoolText::Room, "12", "112");
    // The old bytes are kept so that any plan not written can be shown to be unchanged to the
    // byte.
    QMap<QString, QByteArray> before;
    for (const QString &name : QStringList{"1A", "2B", "3C"})
        before[name] = folder.readFile(planPath(folder.path(), name));
    if (!readOnly.isEmpty())
        folder.makeReadOnly(planPath(folder.path(), readOnly));
    // The guard makes the plan writable again however the test ends.
    const auto restore = qScopeGuard([&] {
        if (!readOnly.isEmpty())
            QFile::setPermissions(planPath(folder.path(), readOnly), QFile::ReadOwner | QFile::WriteOwner);
    });
    const QString failingPath = failing.isEmpty() ? QString() : planPath(folder.path(), failing);
    // The hook runs at each save step and throws a full disk only at the Written step of the
    // failing plan's file.
    const auto failAtWritten = [&](recordfile::SaveStep step, QIODevice &file) {
        if (step == recordfile::SaveStep::Written && qobject_cast<QFileDevice *>(&file)->fileName() == failingPath)
            throw IoError(IoError::DiskFull);
    };

    const RenamingWrite write = school.writeRenaming(renaming, failAtWritten);

    QCOMPARE(write.written, written);
    QStringList named;
    for (const SkippedPlan &plan : write.failed)
        named << plan.fileName + ": " + plan.reason;
    QCOMPARE(named, failed);
    // No one else saved in between, so nothing is left out.
    QVERIFY(write.leftOut.isEmpty());
    for (const SchoolClass &renamed : renaming.renamed) {
        const QByteArray now = folder.readFile(planPath(folder.path(), renamed.name));
        // Each plan holds either its renamed bytes or exactly its old ones, never a mix.
        QCOMPARE(now, written.contains(renamed.name) ? renamed.plan.bytes() : before[renamed.name]);
    }
}

// " 12 " renamed "112" left the old text's last blank in the field, and a
// cell once longer kept its tail: a renamed plan is zero after each text.
void SchoolRenameTest::renamed_recordAsASaveWritesIt()
{
    TPlanRecord read = planRecord({"1A", {"0/1 Wychowanie fizyczne@ 12 "}});
    read.setCell(subjectColumn(1), 2, u"Matematyka");
    read.setCell(subjectColumn(1), 2, u"Fizyka"); // "tyka" stays behind it

    // The record is passed in as read, leftovers included, with no save in between.
    const Renaming renaming = planRenaming({{"1A", read}}, SchoolText::Room, "12", "112");

    QCOMPARE(renaming.renamed.size(), 1);
    // Even the subject cell, which the rename does not match, comes out as a fresh record would
    // write it.
    QCOMPARE(renaming.renamed[0].plan.bytes(),
             planRecord({"1A", {"0/1 Wychowanie fizyczne@112", "1/2 Fizyka"}}).bytes());
}

void SchoolRenameTest::summary_data()
{
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QString>("onScreen");
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<QStringList>("leftOut"); // each "class reason"
    QTest::addColumn<QStringList>("failed");  // each "class error"
    QTest::addColumn<QString>("notice");
    const QStringList all = {"1A", "2B", "3C"};
    // These headings open the skipped and unwritten parts of the notice, each after a blank line.
    const QString skipped = QStringLiteral("\n\nPominięto plany:\n");
    const QString unwritten = QStringLiteral("\n\nNie można zapisać planów:\n");
    QTest::newRow("every class written") << all << "" << QStringList() << QStringList() << QStringList()
                                         << "Zamieniono w klasach: 1A, 2B, 3C.";
    // When the class on screen is among those changed, one more line notes that it is not yet
    // saved.
    QTest::newRow("the class on screen in the grid")
        << all << "2B" << QStringList() << QStringList() << QStringList()
        << "Zamieniono w klasach: 1A, 2B, 3C.\nKlasa 2B jest zmieniona na ekranie, jeszcze nie zapisana.";
    // A class on screen that is not among those changed adds no line.
    QTest::newRow("a class on screen without the text")
        << all << "4D" << QStringList() << QStringList() << QStringList() << "Zamieniono w klasach: 1A, 2B, 3C.";
    // Unreadable files come before left-out plans within the skipped part.
    QTest::newRow("skipped: unreadable, then left out")
        << QStringList{"2B"} << "" << QStringList{"9Z"} << QStringList{"3C zapisany", "1A usunięty"} << QStringList()
        << "Zamieniono w klasach: 2B." + skipped
               + "9Z.dat: Read beyond end of file\n3C.dat: zapisany\n1A.dat: usunięty";
    // With nothing changed the notice opens with a different sentence.
    QTest::newRow("nothing written") << QStringList() << "" << QStringList() << QStringList{"1A x", "2B y", "3C z"}
                                     << QStringList()
                                     << "Nie zamieniono w żadnej klasie." + skipped + "1A.dat: x\n2B.dat: y\n3C.dat: z";
    // The skipped part comes before the part for plans that could not be written.
    QTest::newRow("a plan that could not be written")
        << QStringList{"1A", "3C"} << "" << QStringList() << QStringList{"4D usunięty"} << QStringList{"2B Disk full"}
        << "Zamieniono w klasach: 1A, 3C." + skipped + "4D.dat: usunięty" + unwritten + "2B.dat: Disk full";
    // The class on screen adds nothing here, because no class was changed.
    QTest::newRow("none written for a read-only plan")
        << QStringList() << "1A" << QStringList() << QStringList() << QStringList{"2B File access denied"}
        << "Nie zamieniono w żadnej klasie." + unwritten + "2B.dat: File access denied";
}

// The notice at a rename's end names what changed and, by file, what was
// skipped and what could not be written, and why.
void SchoolRenameTest::summary()
{
    QFETCH(QStringList, changed);
    QFETCH(QString, onScreen);
    QFETCH(QStringList, unreadable);
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, failed);
    QFETCH(QString, notice);
    QList<UnreadableFile> unread;
    for (const QString &name : unreadable)
        unread.append({name + ".dat", "Read beyond end of file"});
    // Each entry splits at its first space into file and reason, so "2B Disk full" becomes 2B.dat
    // with "Disk full".
    const auto byFile = [](const QStringList &plans) {
        QList<SkippedPlan> files;
        for (const QString &plan : plans)
            files.append({plan.section(u' ', 0, 0) + ".dat", plan.section(u' ', 1)});
        return files;
    };

    QCOMPARE(renamingSummary(changed, onScreen, unread, byFile(leftOut), byFile(failed)), notice);
}

void SchoolRenameTest::unholdable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // Every character here fits the plan files, so nothing is named.
    QTest::newRow("Polish letters, dashes, quotes, the euro") << "Łódź – „ż” €"
                                                              << "";
    // A character beyond the first plane is named once by its full code, U+1F600, not as two
    // halves.
    QTest::newRow("Cyrillic and a sign beyond the first plane") << "Зал😀"
                                                                << "З (U+0417), а (U+0430), л (U+043B), 😀 (U+1F600)";
    // A repeated character is named only once.
    QTest::newRow("each once") << "ЗЗ12З"
                               << "З (U+0417)";
    QTest::newRow("invisible and steering characters by code alone")
        << QStringLiteral("1\u200B2\u202E\u3000") << "U+200B, U+202E, U+3000";
    // A lone half of a surrogate pair is still named by its code.
    QTest::newRow("half of a pair alone") << QString(QChar(0xD83D)) << "U+D83D";
}

// A new text the plan files cannot hold is named character by character,
// so that a user sees what would have become "?".
void SchoolRenameTest::unholdable()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    QCOMPARE(unholdableInPlans(text), named);
    // Exactly the texts the files give back as they were.
    QCOMPARE(win1250::decode(win1250::encode(text)) == text, named.isEmpty());
}

QTEST_GUILESS_MAIN(SchoolRenameTest)
#include "tst_school_rename.moc"
