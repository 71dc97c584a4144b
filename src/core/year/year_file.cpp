/*
 * Converts a SchoolYear to and from a tab-separated table with one row for the year and one per
 * stretch of days off. Writing goes yearRows to dayOffRow to tableFileBytes. Reading goes through
 * tableRows, then readYearRow per row, with yearFromFile collecting days off and the single year
 * row. Problems are named by line through TableProblems. YearDocument ties that format to the file
 * rok.txt in the working folder's plan folder, kept in a RememberedFile.
 */
#include "core/year/year_file.h"

#include "core/school/school_texts.h"
#include "core/shared/io_error.h"
#include "core/timetable/plan_file.h"

#include <QDir>

namespace {

// The kinds a row may name, in the order the error message lists them.
const DayOff::Kind Kinds[] = {DayOff::Kind::Holiday, DayOff::Kind::Break, DayOff::Kind::FreeDay};

QString dateText(QDate date)
{
    return date.toString(Qt::ISODate);
}

// The date of a field, none for any text but a date as 2026-09-01.
std::optional<QDate> dateFrom(const QString &field)
{
    const QDate date = QDate::fromString(field, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString kindsText()
{
    // The year's own kind comes first, so the message reads "rok szkolny, święto, przerwa, wolne".
    QStringList kinds{YearKind};
    for (const DayOff::Kind kind : Kinds)
        kinds << dayOffKindText(kind);
    return kinds.join(QStringLiteral(", "));
}

} // namespace

QString dayOffKindText(DayOff::Kind kind)
{
    switch (kind) {
    case DayOff::Kind::Holiday:
        return QStringLiteral("święto");
    case DayOff::Kind::Break:
        return QStringLiteral("przerwa");
    case DayOff::Kind::FreeDay:
        return QStringLiteral("wolne");
    }
    // Reached only for a value outside the enum's three kinds.
    return {};
}

QStringList dayOffRow(const DayOff &day)
{
    return {dateText(day.first), dateText(day.last), dayOffKindText(day.kind), day.name};
}

YearRow readYearRow(const QStringList &fields)
{
    YearRow row;
    const QString firstText = fields.value(0).trimmed();
    const QString lastText = fields.value(1).trimmed();
    const std::optional<QDate> first = dateFrom(firstText);
    // A blank Do copies Od, including Od being unreadable. In that case the problem reported is
    // the one about Od.
    const std::optional<QDate> last = lastText.isEmpty() ? first : dateFrom(lastText);
    // Both sides go through schoolTextKey, so a kind matches whenever the keys match, not only the
    // exact spelling.
    const QString kind = schoolTextKey(fields.value(2).trimmed());
    row.ofYear = kind == schoolTextKey(YearKind);
    row.day.name = fields.value(3).trimmed();
    // The year's row counts as a known kind. Its day.kind stays at the FreeDay default and is
    // never used.
    bool kindKnown = row.ofYear;
    for (const DayOff::Kind known : Kinds) {
        if (kind == schoolTextKey(dayOffKindText(known))) {
            row.day.kind = known;
            kindKnown = true;
        }
    }
    // Only the first problem is reported, in this order: Od, Do, the order of the two dates, then
    // the kind. A row with Do before Od and an unknown kind names only the dates.
    if (!first)
        row.problem = "data „" + visibleText(firstText) + "” nie jest datą RRRR-MM-DD";
    else if (!last)
        row.problem = "data „" + visibleText(lastText) + "” nie jest datą RRRR-MM-DD";
    else if (*last < *first)
        row.problem = "koniec " + dateText(*last) + " jest przed początkiem " + dateText(*first);
    else if (!kindKnown)
        row.problem = "rodzaj „" + visibleText(fields.value(2).trimmed()) + "” nie jest żadnym z: " + kindsText();
    // Dates are stored only for a row without problems. A faulty row's day keeps invalid dates.
    if (row.problem.isEmpty()) {
        row.day.first = *first;
        row.day.last = *last;
    }
    return row;
}

QList<QStringList> yearRows(const SchoolYear &year)
{
    QList<QStringList> rows;
    // An unset year writes no year row, so reading the file back also gives an unset year.
    if (year.isSet())
        rows << QStringList{dateText(year.first), dateText(year.last), YearKind};
    for (const DayOff &day : year.daysOff)
        rows << dayOffRow(day);
    return rows;
}

QByteArray yearFileBytes(const SchoolYear &year)
{
    return tableFileBytes(YearHeader, yearRows(year));
}

SchoolYear yearFromFile(QByteArrayView bytes, QStringList &problems)
{
    TableProblems named(YearFileName, problems);
    SchoolYear year;
    // 0 marks that no year row has been taken yet. Later rows of that kind are reported against
    // this row's line.
    int yearLine = 0;
    for (const TableRow &tableRow : tableRows(bytes, YearHeader, named)) {
        const YearRow row = readYearRow(tableRow.fields);
        if (!row.problem.isEmpty()) {
            named.add(tableRow.line, row.problem);
        } else if (!row.ofYear) {
            year.daysOff << row.day;
        } else if (yearLine != 0) {
            named.add(tableRow.line,
                      QStringLiteral("drugi wiersz „%1” (pierwszy: wiersz %2)").arg(YearKind).arg(yearLine));
        } else {
            yearLine = tableRow.line;
            year.first = row.day.first;
            year.last = row.day.last;
        }
    }
    return year;
}

YearDocument::YearDocument(const QString &workingFolder)
    : m_file(QDir(planFolder(workingFolder)).filePath(YearFileName))
{
}

SchoolYear YearDocument::read(QStringList &problems)
{
    try {
        // A read that returns no bytes is handled as empty bytes and goes through the same
        // parsing.
        return yearFromFile(m_file.read().value_or(QByteArray()), problems);
    } catch (const IoError &error) {
        // An IoError becomes a problem line and an unset year, so the caller never sees the
        // exception.
        problems << YearFileName + ": nie można odczytać: " + error.message();
        return {};
    }
}

void YearDocument::save(const SchoolYear &year, const recordfile::SaveWatcher &watcher)
{
    m_file.write(yearFileBytes(year), watcher);
}
