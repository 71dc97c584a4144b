/*
 * Holds the rules for where a class's plan lies, and reads and writes plan files. A path is joined
 * as working folder, "/PLAN", the class name and ".dat". SciezkaPlanu checks the level and section
 * texts before it joins them. CzytajPlan and ZapiszPlan hand the bytes to and from recordfile.
 */
#include "core/timetable/plan_file.h"

#include "core/shared/io_error.h"
#include "core/shared/record_file.h"

#include <algorithm>

namespace {

bool fitsFileName(const QString &text)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Codes below 0x20 and DEL are refused along with the listed characters; empty text passes.
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c); });
}

} // namespace

QString planFolder(const QString &workingFolder)
{
    return workingFolder + u'/' + PlanFolderName;
}

QString planFileName(const QString &className)
{
    return className + PlanExtension;
}

QString planPath(const QString &workingFolder, const QString &className)
{
    return planFolder(workingFolder) + u'/' + planFileName(className);
}

QString SciezkaPlanu(const QString &programDir, const QString &level, const QString &section)
{
    if (!fitsFileName(level) || !fitsFileName(section))
        throw IoError(IoError::InvalidFilename);
    // The two texts are joined as they are: level "1" and section "A" give the working folder's
    // "/PLAN/1A.dat".
    return planPath(programDir, level + section);
}

TPlanRecord CzytajPlan(const QString &path)
{
    // The empty record's bytes are what a newly created file gets.
    return TPlanRecord::fromBytes(recordfile::readOrCreate(path, TPlanRecord().bytes()));
}

void ZapiszPlan(const QString &path, const TPlanRecord &record)
{
    recordfile::write(path, record.bytes());
}
