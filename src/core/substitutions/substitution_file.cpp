/*
 * Turns a day's substitutions into a seven-column table file and back, and keeps one
 * RememberedFile per date in the plan folder. substitutionFileBytes writes a row for each absence,
 * class away and lesson to cover. substitutionDayFromFile sorts each row by its first field and
 * reports every row it cannot place. SubstitutionDays opens a date's file on first use and keeps
 * it, so read, save and changedOnDisk all work on that date's same remembered file.
 */
#include "core/substitutions/substitution_file.h"

#include "core/school/school_texts.h"
#include "core/shared/io_error.h"
#include "core/timetable/plan_file.h"

#include <QDir>

namespace {

// The kind texts written in the first column; reading compares each row's kind against these.
const QString Absent = QStringLiteral("nieobecny");
const QString Away = QStringLiteral("klasa poza szkołą");
const QString Lesson = QStringLiteral("lekcja");
const QString Separator = QStringLiteral(", ");

// Joins lesson numbers with ", ", so {1, 2} becomes "1, 2" and an empty list becomes an empty
// field, which lessonsFrom reads back as an empty list.
QString lessonsText(const QList<int> &lessons)
{
    QStringList numbers;
    for (const int lesson : lessons)
        numbers << QString::number(lesson);
    return numbers.join(Separator);
}

// The lessons a field lists, none for an empty field; none at all for a
// field that names anything but lessons 1 to 13.
std::optional<QList<int>> lessonsFrom(const QString &field)
{
    QList<int> lessons;
    // Empty parts are skipped and each part is trimmed, so "1, 2" and "1,,2" both give {1, 2}. A
    // single part such as "0" or "x" rejects the whole field.
    for (const QString &part : field.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int lesson = part.trimmed().toInt(&ok);
        if (!ok || lesson < 1 || lesson > TPlanRecord::Rows)
            return std::nullopt;
        lessons << lesson;
    }
    return lessons;
}

// "1C, 1D" gives {"1C", "1D"}; empty parts are dropped.
QStringList classesFrom(const QString &field)
{
    QStringList classes;
    for (const QString &part : field.split(u',', Qt::SkipEmptyParts))
        classes << part.trimmed();
    return classes;
}

// Compares by schoolTextKey, so the cancelled text and the joined prefix match whatever their
// letter case. A joined cover needs a space after the prefix, and the class is what follows the
// prefix, trimmed. Any other non-empty text is taken as the substitute's short name, exactly as
// written.
Cover coverFrom(const QString &field)
{
    if (field.isEmpty())
        return {};
    if (schoolTextKey(field) == schoolTextKey(CancelledCover))
        return {Cover::Kind::Cancelled, {}, {}};
    if (schoolTextKey(field).startsWith(schoolTextKey(JoinedCoverPrefix) + u' '))
        return {Cover::Kind::Joined, {}, field.sliced(JoinedCoverPrefix.size()).trimmed()};
    return {Cover::Kind::Substitute, field, {}};
}

} // namespace

QString substitutionFileName(QDate date)
{
    return QStringLiteral("zastepstwa-") + date.toString(Qt::ISODate) + QStringLiteral(".txt");
}

// Columns follow SubstitutionHeader. Absences come first, then classes away, then lessons, so a
// saved file groups rows by kind whatever order the day held them in.
QByteArray substitutionFileBytes(const SubstitutionDay &day)
{
    QList<QStringList> rows;
    for (const TeacherAbsence &absence : day.absences)
        rows << QStringList{Absent, lessonsText(absence.lessons), {}, {}, {}, absence.teacher, {}};
    for (const ClassAway &away : day.classesAway)
        rows << QStringList{Away, lessonsText(away.lessons), away.className, {}, {}, {}, {}};
    for (const LessonToCover &lesson : day.lessons)
        rows << QStringList{Lesson,      QString::number(lesson.lesson), lesson.classes.join(Separator), lesson.subject,
                            lesson.room, lesson.absentTeacher,           coverText(lesson.cover)};
    return tableFileBytes(SubstitutionHeader, rows);
}

SubstitutionDay substitutionDayFromFile(QDate date, QByteArrayView bytes, QStringList &problems)
{
    TableProblems named(substitutionFileName(date), problems);
    SubstitutionDay day{date, {}, {}, {}};
    for (const TableRow &row : tableRows(bytes, SubstitutionHeader, named)) {
        const QString kind = schoolTextKey(row.field(0));
        // The lessons field is checked before the kind, so a bad lesson number is the problem
        // reported even on a row of unknown kind.
        const std::optional<QList<int>> lessons = lessonsFrom(row.field(1));
        if (!lessons) {
            named.add(row.line, "lekcje „" + visibleText(row.field(1)) + "” nie są numerami od 1 do 13");
        } else if (kind == Absent && !row.field(5).isEmpty()) {
            day.absences << TeacherAbsence{row.field(5), *lessons};
        } else if (kind == schoolTextKey(Away) && !row.field(2).isEmpty()) {
            day.classesAway << ClassAway{row.field(2), *lessons};
        } else if (kind == Lesson && lessons->size() == 1 && !row.field(2).isEmpty() && !row.field(5).isEmpty()) {
            day.lessons << LessonToCover{lessons->first(), row.field(5), classesFrom(row.field(2)),
                                         row.field(3),     row.field(4), coverFrom(row.field(6))};
        } else {
            // Empty fields are dropped from the message, so {"lekcja", "3", "", "", "", "", ""} is
            // reported as "lekcja, 3".
            QStringList given = row.fields;
            given.removeAll(QString());
            named.add(row.line, "wiersz nie jest nieobecnością, klasą poza szkołą ani lekcją: „"
                                    + visibleText(given.join(Separator)) + u'”');
        }
    }
    return day;
}

SubstitutionDays::SubstitutionDays(QString workingFolder)
    : m_planFolder(planFolder(workingFolder))
{
}

// The entry is created on first use and kept, so later reads, saves and changedOnDisk calls for
// the date share its remembered state.
RememberedFile &SubstitutionDays::fileOf(QDate date)
{
    auto file = m_files.find(date);
    if (file == m_files.end())
        file = m_files.insert(date, RememberedFile(QDir(m_planFolder).filePath(substitutionFileName(date))));
    return *file;
}

SubstitutionDay SubstitutionDays::read(QDate date, QStringList &problems)
{
    // An IoError is caught here, so in readMonth one unreadable file adds one problem and that day
    // comes back empty, while the other days are still read.
    try {
        return substitutionDayFromFile(date, fileOf(date).read().value_or(QByteArray()), problems);
    } catch (const IoError &error) {
        problems << substitutionFileName(date) + ": nie można odczytać: " + error.message();
        return {date, {}, {}, {}};
    }
}

QList<SubstitutionDay> SubstitutionDays::readMonth(int year, int month, QStringList &problems)
{
    QList<SubstitutionDay> days;
    const QDate first(year, month, 1);
    // The loop stops when addDays moves into the next month; for February 2025 it reads 28 dates.
    // Each date read gets an entry in m_files.
    for (QDate date = first; date.month() == month; date = date.addDays(1)) {
        const SubstitutionDay day = read(date, problems);
        // Days with nothing in them are left out, including those whose file exists but holds no
        // rows.
        if (!day.absences.isEmpty() || !day.classesAway.isEmpty() || !day.lessons.isEmpty())
            days << day;
    }
    return days;
}

bool SubstitutionDays::changedOnDisk(QDate date) const
{
    // constFind adds no entry, so a date never read or saved reports false.
    const auto file = m_files.constFind(date);
    return file != m_files.cend() && file->changedOnDisk();
}

void SubstitutionDays::save(const SubstitutionDay &day, const recordfile::SaveWatcher &watcher)
{
    // Going through fileOf means saving a date that was never read also starts remembering its
    // file.
    fileOf(day.date).write(substitutionFileBytes(day), watcher);
}
