/*
 * Gathers the room clashes and the teacher clashes of the whole school into one table, room rows
 * first and teacher rows after, and opens the clashing classes in turn. showClashes rebuilds the
 * table and m_clashes together through addRow, so a row's index is also its Clash's index. Each
 * Clash keeps its own grid column, lesson, class names and visit count. openNextClassOf finds a
 * class's boxes in m_boxes by name. Problems in the teachers' files are added below the plan files
 * that could not be read.
 */
#include "windows/school/school_clash_window.h"

#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "core/teachers/teacher_clashes.h"
#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The classes of a clash's room uses or lessons, in their order.
template<typename Lesson>
QStringList classesOf(const QList<Lesson> &lessons)
{
    // Works for any lesson type with a className field, keeping duplicates and order.
    QStringList classes;
    for (const Lesson &lesson : lessons)
        classes.append(lesson.className);
    return classes;
}

QString summaryOf(const SchoolClashes &clashes)
{
    // Only when both lists are empty does the summary drop the counts.
    if (clashes.rooms.isEmpty() && clashes.teachers.isEmpty())
        return QStringLiteral("Brak kolizji.");
    return QStringLiteral("Kolizje sal: %1, nauczycieli: %2").arg(clashes.rooms.size()).arg(clashes.teachers.size());
}

} // namespace

SchoolClashWindow::SchoolClashWindow(UserDialogs &dialogs, OpenClassAt openClassAt, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_openClassAt(std::move(openClassAt))
{
    setWindowTitle("Kolizje w całej szkole");
    resize(640, 360);
    summary = controls::plainLabel(this);
    table = new QTableWidget(0, 4, this);
    table->setHorizontalHeaderLabels({"Kolizja", "Dzień", "Lekcja", "Klasy"});
    table->setAccessibleName("Kolizje w całej szkole");
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    connect(table, &QTableWidget::activated, this, &SchoolClashWindow::openNextClassOf);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter on a row opens a class; it must not also close the list
    // through a default button.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
}

void SchoolClashWindow::showClashes(const School &school, const TeacherTablesRead &teachers)
{
    const SchoolClashes clashes = findSchoolClashes(school.classes, TeacherAssignment(teachers.tables));
    m_clashes.clear();
    m_boxes.clear();
    for (const SchoolClass &schoolClass : school.classes)
        m_boxes.insert(schoolClass.name, classBoxes(schoolClass));
    // Two files for what reads as one class: one of them may hide a clash.
    summary->setText((QStringList{summaryOf(clashes)} + lookAlikeNames(school.classes)).join(u'\n'));
    // Rows go back to zero so addRow appends from row 0, in step with the cleared m_clashes.
    table->setRowCount(0);
    for (const RoomClash &clash : clashes.rooms)
        addRow({roomWithWord(clash.room, u"Sala"), dayName(clash.day), QString::number(clash.lesson),
                roomUsesText(clash.uses)},
               {roomColumn(clash.day), clash.lesson, classesOf(clash.uses)});
    for (const TeacherClash &clash : clashes.teachers)
        addRow({QStringLiteral("Nauczyciel ") + clash.teacher, dayName(clash.day), QString::number(clash.lesson),
                teacherLessonsText(clash.lessons)},
               {subjectColumn(clash.day), clash.lesson, classesOf(clash.lessons)});
    table->resizeColumnsToContents();
    showUnreadable(unreadableList, school.unreadable);
    if (!teachers.problems.isEmpty()) {
        // showUnreadable leaves the label empty when no plan was unreadable; its text is kept,
        // with a newline, only when there is some, so the teachers' heading never starts with a
        // blank line.
        const QString plans = school.unreadable.isEmpty() ? QString() : unreadableList->text() + u'\n';
        unreadableList->setText(plans + QStringLiteral("Błędy w plikach nauczycieli:\n")
                                + teachers.problems.join(u'\n'));
        // Shown here because showUnreadable hides the label when no plan files failed.
        unreadableList->show();
    }
}

void SchoolClashWindow::addRow(const QStringList &texts, Clash clash)
{
    // The new row's index equals m_clashes.size() before the append, keeping both lists aligned.
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(texts[column]));
    m_clashes.append(std::move(clash));
}

void SchoolClashWindow::openNextClassOf(const QModelIndex &row)
{
    if (!row.isValid() || row.row() >= m_clashes.size())
        return;
    Clash &clash = m_clashes[row.row()];
    // The clash is taken by reference so the incremented visits persist: with classes {A, B},
    // visits 0, 1, 2 open A, B, A.
    const ClassBoxes boxes = m_boxes.value(clash.classes[clash.visits++ % clash.classes.size()]);
    runGuarded(m_dialogs, this, [&] { m_openClassAt(boxes.level, boxes.section, clash.column, clash.lesson); });
}
