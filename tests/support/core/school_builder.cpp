/*
 * Builds timetable records for tests from short text descriptions of class plans. planRecord
 * splits the class name into level and section, puts each lesson into its day's subject and room
 * columns, writes the lesson hours into column 0, and then writes any raw cells. The other
 * functions wrap planRecord to make a SchoolClass, a School, or plan files in a working folder.
 */
#include "support/core/school_builder.h"

#include "core/timetable/plan_file.h"
#include "support/core/working_folder.h"

#include <QDir>

namespace {

// A lesson written "day/lesson subject@room" into the plan; a text of
// another form is a fault of the test.
void addLesson(TPlanRecord &plan, const QString &lesson)
{
    // For "2/3 Fizyka@12" the slash is at 1 and the space at 3, so day 2 and row 3 get "Fizyka" in
    // subjectColumn(2) and "12" in roomColumn(2). Without an "@", at is -1, left(-1) keeps the
    // whole text as the subject, and no room is written.
    const qsizetype slash = lesson.indexOf(u'/');
    const qsizetype space = lesson.indexOf(u' ');
    bool dayRead = false;
    bool rowRead = false;
    const int day = lesson.left(slash).toInt(&dayRead);
    const int row = lesson.mid(slash + 1, space - slash - 1).toInt(&rowRead);
    // Everything is checked before any cell is written, so a malformed lesson stops the test
    // instead of filling a wrong cell.
    if (slash < 0 || space < slash || !dayRead || !rowRead || day < 0 || day >= DaysInWeek || row < 1
        || row > TPlanRecord::Rows)
        qFatal("not a lesson: %s", qPrintable(lesson));
    const QString subjectAndRoom = lesson.mid(space + 1);
    const qsizetype at = subjectAndRoom.indexOf(u'@');
    plan.setCell(subjectColumn(day), row, subjectAndRoom.left(at));
    if (at >= 0)
        plan.setCell(roomColumn(day), row, subjectAndRoom.mid(at + 1));
}

} // namespace

TPlanRecord planRecord(const ClassPlan &plan)
{
    TPlanRecord record;
    qsizetype digits = 0;
    // The leading digits form the level: "1A" gives level "1" and section "A", and a name without
    // leading digits has an empty level.
    while (digits < plan.name.size() && plan.name[digits] >= u'0' && plan.name[digits] <= u'9')
        ++digits;
    record.setLevel(QStringView(plan.name).left(digits));
    record.setSection(QStringView(plan.name).mid(digits));
    for (const QString &lesson : plan.lessons)
        addLesson(record, lesson);
    for (int row = 1; row <= plan.hours.size(); ++row)
        record.setCell(0, row, plan.hours[row - 1]);
    // Raw cells are written last, so they override any lesson or hour already in the same cell.
    for (const Cell &cell : plan.cells)
        record.setCell(cell.column, cell.row, cell.text);
    return record;
}

SchoolClass schoolClass(const ClassPlan &plan)
{
    return {plan.name, planRecord(plan)};
}

School schoolOf(const QList<ClassPlan> &classes)
{
    School school;
    for (const ClassPlan &plan : classes)
        school.classes.append(schoolClass(plan));
    return school;
}

QStringList classNames(const QList<ClassPlan> &classes)
{
    QStringList names;
    for (const ClassPlan &plan : classes)
        names.append(plan.name);
    return names;
}

void writeSchool(const QString &workingFolder, const SchoolPlans &school)
{
    QDir().mkpath(planFolder(workingFolder));
    for (const ClassPlan &plan : school.classes)
        writePlanFile(workingFolder, plan.name, planRecord(plan).bytes());
    // Each unreadable class name gets a file holding only a short text in place of a record's
    // bytes.
    for (const QString &name : school.unreadable)
        writePlanFile(workingFolder, name, QByteArray("krótki"));
}

void writePlanFile(const QString &workingFolder, const QString &className, const QByteArray &bytes)
{
    // The folder is created here as well, so writePlanFile also works when called on its own.
    QDir().mkpath(planFolder(workingFolder));
    writeFixture(planPath(workingFolder, className), bytes);
}
