#include "core/school/school.h"

#include "core/shared/io_error.h"
#include "core/shared/record_file.h"
#include "core/timetable/plan_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#endif

namespace {

// The plans are the files the editor would open for a class: Windows finds
// "3A.DAT" for "3A.dat", Linux only the name as written.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity PlanNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity PlanNameCase = Qt::CaseSensitive;
#endif

// A fifo, socket or device at a plan's name would make the read wait or
// read endlessly, so it is refused as a folder there is.
void refuseSpecialFile(const QFileInfo &entry)
{
    if (entry.exists() && !entry.isFile() && !entry.isDir())
        throw IoError(IoError::AccessDenied);
}

// Plan names that the system cannot turn into text (not UTF-8 on Linux, as
// a name copied from another system may be): Qt's listing leaves them out
// and could not open them, so they are looked for in the raw listing and
// shown with a replacement character. Windows names are always text.
QStringList undecodablePlanNames(const QString &folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray raw(entry->d_name);
        const QString name = QFile::decodeName(raw);
        if (raw.endsWith(PlanExtension.toLatin1()) && QFile::encodeName(name) != raw)
            names << name;
    }
    ::closedir(listing);
#else
    Q_UNUSED(folder);
#endif
    return names;
}

} // namespace

qsizetype leadingDigits(QStringView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    return digits;
}

QStringView classLevel(QStringView name)
{
    const QStringView digits = name.first(leadingDigits(name));
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.sliced(zeros);
}

bool classOrder(const QString &a, const QString &b)
{
    const QStringView levelA = classLevel(a);
    const QStringView levelB = classLevel(b);
    // Digits compared as text once their counts agree: no level is too long.
    if (levelA.size() != levelB.size())
        return levelA.size() < levelB.size();
    if (const int order = levelA.compare(levelB); order != 0)
        return order < 0;
    const QStringView restA = QStringView(a).sliced(leadingDigits(a));
    const QStringView restB = QStringView(b).sliced(leadingDigits(b));
    if (const int order = restA.compare(restB, Qt::CaseInsensitive); order != 0)
        return order < 0;
    return a < b;
}

QList<const SchoolClass *> eachClassOnce(const QList<SchoolClass> &classes)
{
    QList<const SchoolClass *> ordered;
    ordered.reserve(classes.size());
    for (const SchoolClass &schoolClass : classes)
        ordered.append(&schoolClass);
    // Stable, so that the first plan of a class comes first.
    std::ranges::stable_sort(ordered, classOrder, &SchoolClass::name);
    // The classic algorithm: clang 14's ranges take no subrange of a QList.
    const auto repeated = std::unique(ordered.begin(), ordered.end(),
                                      [](const SchoolClass *a, const SchoolClass *b) { return a->name == b->name; });
    ordered.erase(repeated, ordered.end());
    return ordered;
}

bool isClass(const TPlanRecord &plan)
{
    return !plan.level().isEmpty() && !plan.section().isEmpty();
}

School readSchool(const QString &workingFolder)
{
    School school;
    const QFileInfo folder(planFolder(workingFolder));
    if (!folder.isDir() || !folder.isReadable()) {
        const int code = folder.isDir() ? IoError::AccessDenied : IoError::InvalidFilename;
        school.unreadable.append({folder.fileName(), IoError::messageFor(code)});
        return school;
    }
    // Hidden and system entries too: "..dat" is a class, and a broken link
    // or a fifo named like a plan is reported rather than passed over. The
    // extension is compared here, not by a name filter, which Qt matches
    // with a regular expression: built with MinGW's threads, a Windows test
    // whose school was read on a thread of its own (beside the window) then
    // never ended under Wine.
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : QDir(folder.filePath()).entryInfoList(filters)) {
        if (!entry.fileName().endsWith(PlanExtension, PlanNameCase))
            continue;
        const QString name = entry.fileName().chopped(PlanExtension.size());
        if (name.isEmpty())
            continue; // ".dat", the plan of the empty class selection
        try {
            refuseSpecialFile(entry);
            const TPlanRecord plan = TPlanRecord::fromBytes(recordfile::readOnly(entry.filePath(), TPlanRecord::Size));
            if (isClass(plan))
                school.classes.append({name, plan});
        } catch (const IoError &error) {
            school.unreadable.append({entry.fileName(), error.message()});
        }
    }
    for (const QString &name : undecodablePlanNames(folder.filePath()))
        school.unreadable.append({name, IoError::messageFor(IoError::InvalidFilename)});
    std::ranges::sort(school.classes, classOrder, &SchoolClass::name);
    std::ranges::sort(school.unreadable, classOrder, &UnreadableFile::fileName);
    return school;
}

QString unreadableText(const QList<UnreadableFile> &files)
{
    QStringList lines;
    for (const UnreadableFile &file : files)
        lines << file.fileName + QStringLiteral(": ") + file.message;
    return lines.join(u'\n');
}
