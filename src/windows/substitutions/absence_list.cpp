/*
 * Shows absent people as a checkable list, with one field for the lessons of the selected row.
 * Each item keeps a name and its lesson numbers in user data roles. The field shows the current
 * row's lessons as text, and lessons the user types are parsed and written back into the item.
 * setEntries fills the list and entries reads it back; changed is emitted when the user ticks a
 * box or changes lessons.
 */
#include "windows/substitutions/absence_list.h"

#include "core/substitutions/lesson_ranges.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int NameRole = Qt::UserRole;
constexpr int LessonsRole = Qt::UserRole + 1;

const QString WholeDayHint = QStringLiteral("puste: cały dzień");
const QString WrongLessonsHint = QStringLiteral("lekcje od 1 do 13, np. 1-3, 5");

QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

} // namespace

AbsenceList::AbsenceList(const QString &listText, const QString &lessonsText, QWidget *parent)
    : QWidget(parent)
{
    list = new QListWidget(this);
    // The accessible name is the label's text without & and without its last character, so a label
    // "&Nauczyciele:" would give "Nauczyciele".
    list->setAccessibleName(withoutMnemonic(listText).chopped(1));
    lessonsField = new QLineEdit(this);
    lessonsField->setAccessibleName(withoutMnemonic(lessonsText).chopped(1));
    lessonsField->setAccessibleDescription(WholeDayHint);
    lessonsHint = new QLabel(WholeDayHint, this);
    auto *listLabel = new QLabel(listText, this);
    listLabel->setBuddy(list);
    auto *lessonsLabel = new QLabel(lessonsText, this);
    lessonsLabel->setBuddy(lessonsField);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listLabel);
    layout->addWidget(list);
    layout->addWidget(lessonsLabel);
    layout->addWidget(lessonsField);
    layout->addWidget(lessonsHint);

    connect(list, &QListWidget::currentRowChanged, this, &AbsenceList::showLessonsOfCurrent);
    connect(list, &QListWidget::itemChanged, this, &AbsenceList::changed);
    // textEdited, unlike textChanged, comes only from the user's typing, so the setText in
    // showLessonsOfCurrent writes nothing back into the item.
    connect(lessonsField, &QLineEdit::textEdited, this, &AbsenceList::takeTypedLessons);
}

void AbsenceList::setEntries(const QList<Entry> &entries)
{
    // While the list is rebuilt its signals are blocked, so clear and the new items emit neither
    // itemChanged nor currentRowChanged. The field is brought up to date by the call at the end.
    const QSignalBlocker blocker(list);
    const int current = list->currentRow();
    list->clear();
    for (const Entry &entry : entries) {
        auto *item = new QListWidgetItem(entry.title, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.away ? Qt::Checked : Qt::Unchecked);
        item->setData(NameRole, entry.name);
        item->setData(LessonsRole, QVariant::fromValue(entry.lessons));
    }
    // The old row is clamped into the new count: row 5 of a list now 3 long becomes 2, and no row
    // (−1) becomes 0. An empty list gives −1, which leaves no current row.
    list->setCurrentRow(std::min(std::max(current, 0), list->count() - 1));
    showLessonsOfCurrent();
}

QList<AbsenceList::Entry> AbsenceList::entries() const
{
    QList<Entry> entries;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        entries.append({item->data(NameRole).toString(), item->text(), item->checkState() == Qt::Checked,
                        item->data(LessonsRole).value<QList<int>>()});
    }
    return entries;
}

void AbsenceList::showLessonsOfCurrent()
{
    const QListWidgetItem *item = list->currentItem();
    lessonsField->setEnabled(item != nullptr);
    lessonsField->setText(item ? lessonRangesText(item->data(LessonsRole).value<QList<int>>()) : QString());
    // Moving to another row clears any error hint left by earlier typing.
    lessonsHint->setText(WholeDayHint);
    lessonsField->setAccessibleDescription(WholeDayHint);
}

// Lessons that cannot be read change nothing, and the hint says why.
void AbsenceList::takeTypedLessons(const QString &text)
{
    QListWidgetItem *item = list->currentItem();
    const std::optional<QList<int>> lessons = lessonsFromText(text);
    const QString hint = lessons ? WholeDayHint : WrongLessonsHint;
    lessonsHint->setText(hint);
    lessonsField->setAccessibleDescription(hint);
    // The hint follows the text even with no current item; only readable text with an item changes
    // the data.
    if (!item || !lessons)
        return;
    // Blocking keeps setCheckState from emitting itemChanged, so changed is emitted once, below.
    const QSignalBlocker blocker(list);
    item->setData(LessonsRole, QVariant::fromValue(*lessons));
    // Typing lessons marks the person away. Clearing the field leaves the check as it was.
    if (!text.trimmed().isEmpty())
        item->setCheckState(Qt::Checked);
    emit changed();
}
