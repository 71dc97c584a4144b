#include "core/school/school.h"

#include "core/shared/io_error.h"
#include "core/shared/record_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString PlanExtension = QStringLiteral(".dat");

// The plans are the files the editor would open for a class: Windows finds
// "3A.DAT" for "3A.dat", Linux only the name as written.
#ifdef Q_OS_WIN
constexpr QDir::Filters PlanNameCase = {};
#else
constexpr QDir::Filters PlanNameCase = QDir::CaseSensitive;
#endif

qsizetype leadingDigits(QStringView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    return digits;
}

// A fifo, socket or device at a plan's name would make the read wait or
// read endlessly, so it is refused as a folder there is.
void refuseSpecialFile(const QFileInfo &entry)
{
    if (entry.exists() && !entry.isFile() && !entry.isDir())
        throw IoError(IoError::AccessDenied);
}

} // namespace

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

School readSchool(const QString &workingFolder)
{
    School school;
    const QFileInfo folder(QDir(workingFolder).filePath(QStringLiteral("PLAN")));
    if (!folder.isDir() || !folder.isReadable()) {
        const int code = folder.isDir() ? IoError::AccessDenied : IoError::InvalidFilename;
        school.unreadable.append({folder.fileName(), IoError::messageFor(code)});
        return school;
    }
    // Hidden and system entries too: "..dat" is a class, and a broken link
    // or a fifo named like a plan is reported rather than passed over.
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot
                                  | PlanNameCase;
    for (const QFileInfo &entry : QDir(folder.filePath()).entryInfoList({u'*' + PlanExtension}, filters)) {
        const QString name = entry.fileName().chopped(PlanExtension.size());
        if (name.isEmpty())
            continue; // ".dat", the plan of the empty class selection
        try {
            refuseSpecialFile(entry);
            const QByteArray bytes = recordfile::read(entry.filePath(), TPlanRecord::Size);
            school.classes.append({name, TPlanRecord::fromBytes(bytes)});
        } catch (const IoError &error) {
            school.unreadable.append({entry.fileName(), error.message()});
        }
    }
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
