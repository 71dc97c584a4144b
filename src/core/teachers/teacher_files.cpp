#include "core/teachers/teacher_files.h"

#include "core/school/school_texts.h"
#include "core/shared/short_string.h"
#include "core/timetable/cell_block_text.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace {

constexpr QByteArrayView ByteOrderMark = "\xEF\xBB\xBF";

// A row of a table's file: its fields, blanks at their ends left out, and
// the line it begins on.
struct FileRow {
    int line;
    QStringList fields;

    QString field(qsizetype index) const { return fields.value(index); }
};

// The line breaks inside a row's quoted fields: CR LF, CR or LF each one.
int lineBreaksIn(const QStringList &fields)
{
    int breaks = 0;
    for (const QString &field : fields)
        breaks += int(field.count(u'\n') + field.count(u'\r') - field.count(QStringLiteral("\r\n")));
    return breaks;
}

// The rows of the text that are not blank, the header among them.
QList<FileRow> fileRows(const QString &text)
{
    QList<FileRow> rows;
    int line = 1;
    for (const QStringList &cells : cellBlockFromText(text)) {
        FileRow row{line, {}};
        for (const QString &cell : cells)
            row.fields << cell.trimmed();
        while (!row.fields.isEmpty() && row.fields.last().isEmpty())
            row.fields.removeLast();
        if (!row.fields.isEmpty())
            rows << row;
        line += 1 + lineBreaksIn(cells);
    }
    return rows;
}

bool isHeader(const FileRow &row, const QStringList &header)
{
    if (row.fields.size() != header.size())
        return false;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (schoolTextKey(row.fields[i]) != schoolTextKey(header[i]))
            return false;
    }
    return true;
}

// Tells the problems of one file, each with its line.
class FileProblems {
public:
    FileProblems(QString fileName, QStringList &problems)
        : m_fileName(std::move(fileName))
        , m_problems(problems)
    {
    }

    void add(int line, const QString &problem)
    {
        m_problems << QStringLiteral("%1, wiersz %2: %3").arg(m_fileName, QString::number(line), problem);
    }

private:
    QString m_fileName;
    QStringList &m_problems;
};

// The rows of a table's file after its header; a wrong header is named and
// the rows read by the fields' places all the same, so that a save keeps them.
QList<FileRow> tableRows(QByteArrayView bytes, const QStringList &header, FileProblems &problems)
{
    QList<FileRow> rows = fileRows(tableFileText(bytes));
    if (rows.isEmpty())
        return rows;
    const FileRow first = rows.takeFirst();
    if (!isHeader(first, header))
        problems.add(first.line, "nagłówek powinien brzmieć: " + header.join(QStringLiteral(", ")));
    for (const FileRow &row : std::as_const(rows)) {
        if (row.fields.size() > header.size())
            problems.add(row.line, QStringLiteral("pola po %1. zostaną pominięte").arg(header.size()));
    }
    return rows;
}

QList<Teacher> readTeachers(QByteArrayView bytes, QStringList &problems)
{
    FileProblems named(TeachersFileName, problems);
    QList<Teacher> teachers;
    QHash<QString, int> lines; // each short name's first line
    for (const FileRow &row : tableRows(bytes, TeachersHeader, named)) {
        Teacher &teacher = teachers.emplaceBack(Teacher{row.field(0), row.field(1)});
        const QString key = teacherKey(teacher.shortName);
        if (key.isEmpty())
            named.add(row.line, QStringLiteral("brak skrótu"));
        else if (lines.contains(key))
            named.add(row.line, QStringLiteral("skrót %1 powtarza się (wiersz %2)")
                                    .arg(visibleText(teacher.shortName), QString::number(lines[key])));
        else
            lines.insert(key, row.line);
        if (const std::optional<int> load = loadFromText(row.field(2)))
            teacher.load = *load;
        else
            named.add(row.line, QStringLiteral("pensum „%1” nie jest liczbą całkowitą od 0 do %2")
                                    .arg(visibleText(row.field(2)), QString::number(MaxTeachingLoad)));
    }
    return teachers;
}

QSet<QString> keysOf(const QStringList &texts, QString (*key)(QStringView))
{
    QSet<QString> keys;
    for (const QString &text : texts)
        keys.insert(key(text));
    return keys;
}

QList<AssignmentRow> readAssignment(QByteArrayView bytes, const QList<Teacher> &teachers, const QStringList &classNames,
                                    QStringList &problems)
{
    FileProblems named(AssignmentFileName, problems);
    QStringList shortNames;
    for (const Teacher &teacher : teachers)
        shortNames << teacher.shortName;
    const QSet<QString> knownTeachers = keysOf(shortNames, teacherKey);
    const QSet<QString> knownClasses = keysOf(classNames, classKey);
    QList<AssignmentRow> assignment;
    for (const FileRow &row : tableRows(bytes, AssignmentHeader, named)) {
        const AssignmentRow &added = assignment.emplaceBack(AssignmentRow{row.field(0), row.field(1), row.field(2)});
        if (added.className.isEmpty())
            named.add(row.line, QStringLiteral("brak klasy"));
        else if (!knownClasses.contains(classKey(added.className)))
            named.add(row.line, "nie ma klasy " + visibleText(added.className));
        if (added.subject.isEmpty())
            named.add(row.line, QStringLiteral("brak przedmiotu"));
        // A row without its teacher yet is one still to be filled.
        if (!added.teacher.isEmpty() && !knownTeachers.contains(teacherKey(added.teacher)))
            named.add(row.line, "nie ma nauczyciela " + visibleText(added.teacher));
    }
    return assignment;
}

} // namespace

QString tableFileText(QByteArrayView bytes)
{
    if (bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? win1250::decode(bytes) : text;
}

QByteArray tableFileBytes(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray bytes = ByteOrderMark.toByteArray();
    for (const QStringList &row : QList<QStringList>{header} + rows) {
        // A line break inside a quoted field stays as it is.
        QString line = cellBlockToText({row});
        line.chop(1);
        bytes += line.toUtf8() + "\r\n";
    }
    return bytes;
}

std::optional<int> loadFromText(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return DefaultTeachingLoad;
    bool ok = false;
    const int load = text.toInt(&ok);
    if (!ok || load < 0 || load > MaxTeachingLoad || text.startsWith(u'+'))
        return std::nullopt;
    return load;
}

QList<QStringList> teacherRows(const QList<Teacher> &teachers)
{
    QList<QStringList> rows;
    for (const Teacher &teacher : teachers)
        rows << QStringList{teacher.shortName, teacher.fullName, QString::number(teacher.load)};
    return rows;
}

QList<QStringList> assignmentRows(const QList<AssignmentRow> &assignment)
{
    QList<QStringList> rows;
    for (const AssignmentRow &row : assignment)
        rows << QStringList{row.className, row.subject, row.teacher};
    return rows;
}

TeacherTablesRead teacherTablesFromFiles(QByteArrayView teachersFile, QByteArrayView assignmentFile,
                                         const QStringList &classNames)
{
    TeacherTablesRead read;
    read.tables.teachers = readTeachers(teachersFile, read.problems);
    read.tables.assignment = readAssignment(assignmentFile, read.tables.teachers, classNames, read.problems);
    return read;
}
