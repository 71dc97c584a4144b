/*
 * Edits one day's substitutions. showSchool derives the hours, the teachers' weeks and the cover
 * candidates from the school and the teacher tables. readDay loads a date's stored day together
 * with what the month's other days have taken, and then showDay, showLessons and showChoices fill
 * the screen from left to right. Ticking absences recomputes the lessons to cover, and picking a
 * choice sets one lesson's cover; both mark m_unsaved. Opening another date or closing goes
 * through settleUnsavedDay first.
 */
#include "windows/substitutions/substitutions_window.h"

#include "core/school/room_weeks.h"
#include "core/substitutions/joined_lessons.h"
#include "core/substitutions/substitution_month.h"
#include "windows/school/school_commands.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/unsaved_question.h"
#include "windows/shared/user_dialogs.h"
#include "windows/substitutions/absence_list.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order must match LessonHeader and the texts list built in showLessons.
enum Column { LessonColumn, HoursColumn, ClassColumn, SubjectColumn, RoomColumn, AbsentColumn, CoverColumn };
const QStringList LessonHeader = {"Lekcja", "Godziny", "Klasa", "Przedmiot", "Sala", "Nieobecny", "Zastępstwo"};

QString dateText(QDate date)
{
    // Gives a two-digit day and month and a four-digit year separated by dots, whatever the
    // locale; the save questions use it.
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// An entry for each of the names, as (name, title), then one for each
// away whom they lack; those away ticked, with their lessons.
template<typename Away>
QList<AbsenceList::Entry> absenceEntries(const QList<std::pair<QString, QString>> &named, const QList<Away> &away,
                                         QString Away::*name, QString (*key)(QStringView))
{
    QList<AbsenceList::Entry> entries;
    for (const auto &[shortName, title] : named)
        entries.append({shortName, title, false, {}});
    for (const Away &one : away) {
        // Names are compared through key(), not as raw text. A matched entry keeps its own name
        // and title and takes only the ticked state and the lessons. If two away records share a
        // key, the later one's lessons win.
        const auto found = std::ranges::find_if(
            entries, [&](const AbsenceList::Entry &entry) { return key(entry.name) == key(one.*name); });
        if (found == entries.end())
            entries.append({one.*name, one.*name, true, one.lessons});
        else
            *found = {found->name, found->title, true, one.lessons};
    }
    return entries;
}

} // namespace

SubstitutionsWindow::SubstitutionsWindow(UserDialogs &dialogs, PrintDialogs &printDialogs, PrintFont &printFont,
                                         const QString &workingFolder, QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_printDialogs(printDialogs)
    , m_printFont(printFont)
    , m_workingFolder(workingFolder)
    , m_days(workingFolder)
{
    setWindowTitle("Zastępstwa");
    resize(1180, 640);
    dateField = new QDateEdit(this);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    dateField->setLocale(polish);
    dateField->setDisplayFormat("dddd, dd.MM.yyyy");
    dateField->setCalendarPopup(true);
    dateField->calendarWidget()->setLocale(polish);
    dateField->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    // A typed date counts once it is whole: Enter or leaving the field.
    dateField->setKeyboardTracking(false);
    dateField->setAccessibleName("Data");
    teacherList = new AbsenceList("&Nieobecni nauczyciele:", "L&ekcje nieobecności:", this);
    classList = new AbsenceList("&Klasy poza szkołą:", "Lekc&je poza szkołą:", this);
    lessonTable = new QTableWidget(0, int(LessonHeader.size()), this);
    lessonTable->setHorizontalHeaderLabels(LessonHeader);
    lessonTable->setAccessibleName("Lekcje do zastępstwa");
    // Cells are never edited in place: a cover changes only through the choices, and a row only
    // marks the current lesson.
    lessonTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lessonTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    lessonTable->setSelectionMode(QAbstractItemView::SingleSelection);
    lessonTable->horizontalHeader()->setStretchLastSection(true);
    lessonTable->verticalHeader()->hide();
    choiceHeading = controls::plainLabel(this);
    choiceList = new QListWidget(this);
    choiceList->setAccessibleName("Kto może zastąpić");
    pickButton = new QPushButton("&Wybierz", this);
    problemList = controls::plainLabel(this);
    problemList->hide();
    unreadableList = controls::plainLabel(this);
    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    saveButton = buttons->addButton("&Zapisz", QDialogButtonBox::ActionRole);
    printButton = buttons->addButton("&Drukuj...", QDialogButtonBox::ActionRole);
    publishButton = buttons->addButton("&Publikuj...", QDialogButtonBox::ActionRole);

    auto *dateLabel = new QLabel("Da&ta:", this);
    dateLabel->setBuddy(dateField);
    auto *dateRow = new QHBoxLayout;
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(dateField, 1);
    dateRow->addStretch(3);
    auto *absences = new QVBoxLayout;
    absences->addWidget(teacherList, 3);
    absences->addWidget(classList, 2);
    auto *lessons = new QVBoxLayout;
    auto *lessonsLabel = new QLabel("&Lekcje do zastępstwa:", this);
    lessonsLabel->setBuddy(lessonTable);
    lessons->addWidget(lessonsLabel);
    lessons->addWidget(lessonTable);
    auto *choices = new QVBoxLayout;
    auto *choicesLabel = new QLabel("Kto &może zastąpić:", this);
    choicesLabel->setBuddy(choiceList);
    choices->addWidget(choicesLabel);
    choices->addWidget(choiceHeading);
    choices->addWidget(choiceList);
    choices->addWidget(pickButton);
    auto *day = new QHBoxLayout;
    day->addLayout(absences, 2);
    day->addLayout(lessons, 5);
    day->addLayout(choices, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dateRow);
    layout->addLayout(day);
    layout->addWidget(problemList);
    layout->addWidget(unreadableList);
    layout->addWidget(buttons);
    // Enter belongs to the lists (a choice picked), never to a button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);

    // When settleUnsavedDay keeps the open day, the field is put back with its signals blocked, so
    // the reset does not call openDate again.
    connect(dateField, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!openDate(date)) {
            const QSignalBlocker blocker(dateField);
            dateField->setDate(m_day.date);
        }
    });
    // Both lists feed one handler, which rebuilds the teachers' absences and the classes away
    // together.
    for (AbsenceList *list : {teacherList, classList})
        connect(list, &AbsenceList::changed, this, &SubstitutionsWindow::takeAbsences);
    // Moving between rows refreshes the choices. Activating a row with Enter or a double click
    // moves the focus to the choices, where activating again picks one.
    connect(lessonTable, &QTableWidget::currentCellChanged, this, &SubstitutionsWindow::showChoices);
    connect(lessonTable, &QTableWidget::activated, choiceList, qOverload<>(&QWidget::setFocus));
    connect(choiceList, &QListWidget::itemActivated, this, &SubstitutionsWindow::pickChoice);
    connect(pickButton, &QPushButton::clicked, this, &SubstitutionsWindow::pickChoice);
    connect(saveButton, &QPushButton::clicked, this, [this] { runGuarded(m_dialogs, this, [this] { save(); }); });
    connect(printButton, &QPushButton::clicked, this, [this] { runGuarded(m_dialogs, this, [this] { printDay(); }); });
    connect(publishButton, &QPushButton::clicked, this,
            [this] { runGuarded(m_dialogs, this, [this] { publishDay(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &SubstitutionsWindow::reject);
}

void SubstitutionsWindow::showSchool(const School &school, const TeacherTablesRead &teachers, QDate today)
{
    m_school = school;
    m_tables = teachers;
    m_today = today;
    m_classes = school.classes;
    m_teachers = teachers.tables.teachers;
    m_hours = schoolHours(school.classes);
    m_weeks = teacherWeeks(school.classes, TeacherAssignment(teachers.tables));
    // The candidates are built only after m_weeks is set, from that member; each showSchool builds
    // them again.
    m_candidates = std::make_unique<CoverCandidates>(m_weeks);
    m_teacherProblems = teachers.problems;
    showUnreadable(unreadableList, school.unreadable);
    // With edits waiting, the open day stays as edited and is only drawn again with the new
    // teachers and classes; otherwise today is read from disk.
    if (m_unsaved)
        showDay();
    else
        readDay(today);
}

bool SubstitutionsWindow::openDate(QDate date)
{
    // Setting the date that is already open counts as done and asks nothing.
    if (date == m_day.date)
        return true;
    // On false, m_day and m_unsaved stay as they were, and the date field's handler restores the
    // field.
    if (!settleUnsavedDay())
        return false;
    readDay(date);
    return true;
}

// The month's other days give the substitutions taken so far; this day's
// own count as the window holds them.
void SubstitutionsWindow::readDay(QDate date)
{
    QStringList problems;
    QList<SubstitutionDay> month = m_days.readMonth(date.year(), date.month(), problems);
    // This day's stored entry is dropped so that its substitutions are not counted twice:
    // showChoices adds them from m_day as edited, picks made since the last save included.
    month.removeIf([&](const SubstitutionDay &day) { return day.date == date; });
    m_takenOnOtherDays = substitutionsTaken(month);
    // One list gathers the problems of both reads. A fault in this day's file can come from both
    // of them, hence the duplicates are removed.
    m_day = m_days.read(date, problems);
    problems.removeDuplicates();
    m_dayProblems = problems;
    m_unsaved = false;
    // The field is set with its signals blocked so that openDate is not entered again for the date
    // just read.
    const QSignalBlocker blocker(dateField);
    dateField->setDate(date);
    showDay();
}

void SubstitutionsWindow::showDay()
{
    QList<std::pair<QString, QString>> teachers;
    // Every teacher in the tables is listed with its title; an absence naming a teacher who is not
    // in the tables is still listed, ticked.
    for (const Teacher &teacher : std::as_const(m_teachers))
        teachers.append({teacher.shortName, teacherTitle(teacher)});
    teacherList->setEntries(absenceEntries(teachers, m_day.absences, &TeacherAbsence::teacher, teacherKey));
    QList<std::pair<QString, QString>> classes;
    // A class's name serves as both its name and its title.
    for (const SchoolClass *schoolClass : eachClassOnce(m_classes))
        classes.append({schoolClass->name, schoolClass->name});
    classList->setEntries(absenceEntries(classes, m_day.classesAway, &ClassAway::className, classKey));
    const QStringList problems = m_teacherProblems + m_dayProblems;
    problemList->setText("Błędy w plikach:\n" + problems.join(u'\n'));
    problemList->setVisible(!problems.isEmpty());
    // After a day is drawn anew, its first lesson is current.
    showLessons(0);
}

void SubstitutionsWindow::takeAbsences()
{
    // The absences are rebuilt from the lists rather than edited, so they follow the lists' order
    // and hold only the ticked entries.
    m_day.absences.clear();
    for (const AbsenceList::Entry &entry : teacherList->entries()) {
        if (entry.away)
            m_day.absences.append({entry.name, entry.lessons});
    }
    m_day.classesAway.clear();
    for (const AbsenceList::Entry &entry : classList->entries()) {
        if (entry.away)
            m_day.classesAway.append({entry.name, entry.lessons});
    }
    // The lessons are recomputed from m_weeks and the new absences, so their count and order can
    // change; the current row index is kept and clamped in showLessons.
    m_day.lessons = lessonsToCover(m_weeks, m_day);
    m_unsaved = true;
    showLessons(lessonTable->currentRow());
}

void SubstitutionsWindow::showLessons(int currentRow)
{
    // Signals stay blocked while the rows are rebuilt and the current cell is set, so showChoices
    // runs once, at the end, not once for each change.
    const QSignalBlocker blocker(lessonTable);
    lessonTable->setRowCount(int(m_day.lessons.size()));
    for (int row = 0; row < m_day.lessons.size(); ++row) {
        const LessonToCover &lesson = m_day.lessons[row];
        // The hours are indexed by lesson - 1: lesson 1 reads m_hours[0], and a lesson beyond the
        // known hours shows an empty text.
        const QStringList texts = {QString::number(lesson.lesson),
                                   m_hours.value(lesson.lesson - 1),
                                   lesson.classes.join(", "),
                                   lesson.subject,
                                   lesson.room,
                                   lesson.absentTeacher,
                                   coverText(lesson.cover)};
        for (int column = 0; column < texts.size(); ++column)
            lessonTable->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    lessonTable->resizeColumnsToContents();
    // The clamp keeps the row in range: after a pick on the last row, row + 1 equals rowCount and
    // goes back to the last row. With no rows, no cell is made current.
    if (lessonTable->rowCount() > 0)
        lessonTable->setCurrentCell(std::clamp(currentRow, 0, lessonTable->rowCount() - 1), LessonColumn);
    showChoices();
}

// Who may take the current lesson, ranked, each with the reason also told
// to screen readers; then the lesson cancelled, then joined with each class
// it may join. The lesson's own cover is made current.
void SubstitutionsWindow::showChoices()
{
    choiceList->clear();
    m_choices.clear();
    const int row = lessonTable->currentRow();
    // Nothing can be picked without a current lesson, or before showSchool has built the
    // candidates.
    pickButton->setEnabled(row >= 0 && m_candidates);
    if (row < 0 || !m_candidates) {
        // The message that there is nothing to cover appears only when the day has no lessons;
        // otherwise the heading stays empty.
        choiceHeading->setText(m_day.lessons.isEmpty() ? QStringLiteral("Brak lekcji do zastępstwa.") : QString());
        return;
    }
    const LessonToCover &lesson = m_day.lessons[row];
    const QString heading = QStringLiteral("Lekcja %1: %2 %3, za %4")
                                .arg(QString::number(lesson.lesson), lesson.classes.join(", "), lesson.subject,
                                     lesson.absentTeacher);
    choiceHeading->setText(heading);
    choiceList->setAccessibleDescription(heading);
    // The ranking sees the month's other days plus today as edited, unsaved picks included: if the
    // other days give a teacher 3 and today's covers give 1, that teacher counts 4.
    QHash<QString, int> monthHours = m_takenOnOtherDays;
    const QHash<QString, int> takenToday = substitutionsTaken({m_day});
    for (auto taken = takenToday.cbegin(); taken != takenToday.cend(); ++taken)
        monthHours[taken.key()] += taken.value();
    for (const CoverCandidate &candidate : m_candidates->of(m_day, row, monthHours)) {
        const auto teacher = std::ranges::find_if(
            m_teachers, [&](const Teacher &t) { return teacherKey(t.shortName) == teacherKey(candidate.teacher); });
        const QString title = teacher == m_teachers.end() ? candidate.teacher : teacherTitle(*teacher);
        // Each candidate's item and its m_choices entry are appended in step, so list row i stands
        // for m_choices[i].
        auto *item = new QListWidgetItem(title + ": " + candidate.reason, choiceList);
        item->setData(Qt::AccessibleDescriptionRole, candidate.reason);
        item->setToolTip(candidate.reason);
        m_choices.append({Cover::Kind::Substitute, candidate.teacher, {}});
    }
    m_choices.append({Cover::Kind::Cancelled, {}, {}});
    for (const QString &className : joinableClasses(m_classes, m_day, row))
        m_choices.append({Cover::Kind::Joined, {}, className});
    // Items for the cancel and join choices start at the list's current count, so the list and
    // m_choices keep the same order.
    for (qsizetype choice = choiceList->count(); choice < m_choices.size(); ++choice)
        choiceList->addItem(coverText(m_choices[choice]));
    // The lesson's cover is matched by kind and by keyed teacher and class. When nothing matches,
    // row 0 is made current; it always exists, because m_choices always holds the cancel choice.
    const auto chosen = std::ranges::find_if(m_choices, [&](const Cover &cover) {
        return cover.kind == lesson.cover.kind && teacherKey(cover.teacher) == teacherKey(lesson.cover.teacher)
               && classKey(cover.joinedWith) == classKey(lesson.cover.joinedWith);
    });
    choiceList->setCurrentRow(chosen == m_choices.end() ? 0 : int(chosen - m_choices.begin()));
}

// The next lesson is made current, for the next choice.
void SubstitutionsWindow::pickChoice()
{
    const int row = lessonTable->currentRow();
    const int choice = choiceList->currentRow();
    // This returns without a current lesson, without a current choice, or when the list holds more
    // rows than m_choices.
    if (row < 0 || choice < 0 || choice >= m_choices.size())
        return;
    // The cover is replaced as a whole. showLessons then rebuilds the table and makes row + 1
    // current, clamped at the last row, which shows that lesson's choices.
    m_day.lessons[row].cover = m_choices[choice];
    m_unsaved = true;
    showLessons(row + 1);
}

bool SubstitutionsWindow::save()
{
    // Answering no returns false with nothing written, and the edits stay unsaved.
    if (!m_dialogs.askYesNo(this, "Pytanie", "Zapisać zastępstwa na " + dateText(m_day.date) + " ?"))
        return false;
    return saveAsked();
}

// Another editor's save is overwritten only when the user says so ("Nie"
// the default).
bool SubstitutionsWindow::saveAsked()
{
    if (m_days.changedOnDisk(m_day.date)
        && !m_dialogs.askYesNo(this, "Pytanie",
                               "Plik " + substitutionFileName(m_day.date)
                                   + " został w międzyczasie zmieniony przez kogoś innego. Zapisać mimo to ?",
                               false))
        return false;
    m_days.save(m_day);
    // The day counts as saved only after m_days.save has been called.
    m_unsaved = false;
    return true;
}

// Shown again after "Nie", the window reads the day anew.
bool SubstitutionsWindow::settleUnsavedDay()
{
    // saveAsked is passed rather than save, so the user is not asked a second time; the lambda
    // drops its result.
    return settleUnsavedEdits(m_dialogs, this, "Zapisać zmiany w zastępstwach na " + dateText(m_day.date) + " ?",
                              m_unsaved, [this] { saveAsked(); });
}

void SubstitutionsWindow::reject()
{
    // The dialog closes only when settleUnsavedDay returns true; otherwise it stays open with the
    // day as it was.
    if (settleUnsavedDay())
        QDialog::reject();
}
