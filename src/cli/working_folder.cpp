/*
 * Reads the working folder's school for the commands and turns what went wrong into Failure
 * exceptions or exit codes. Every reading path goes through schoolOf, so the plan folder is
 * checked before SchoolModel::read is called. readWorkingFolder reports each unreadable plan on
 * err and, for Refused, throws only after all of them are reported. classOf instead looks for one
 * class and says whether its plan is missing or unreadable.
 */
#include "cli/working_folder.h"

#include "cli/failure.h"
#include "core/school/school_model.h"
#include "core/timetable/plan_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString absolutePlanFolder(const QString &folder)
{
    // PlanFolderName is resolved against the working folder made absolute, so "." becomes the
    // current folder's path followed by the plan folder's name.
    return QDir(folder).absoluteFilePath(PlanFolderName);
}

// The school of the working folder, which must have its plan folder.
School schoolOf(SchoolModel &school)
{
    requirePlanFolder(school.workingFolder());
    return school.read();
}

} // namespace

void requirePlanFolder(const QString &folder)
{
    const QFileInfo plans(absolutePlanFolder(folder));
    // A path that does not exist and a path that is a file both end here.
    if (!plans.isDir())
        throw Failure{ExitFiles, "brak folderu planów " + shownPath(plans.filePath())};
    if (!plans.isReadable())
        throw Failure{ExitFiles, "nie można odczytać folderu planów " + shownPath(plans.filePath())};
}

Unreadable unreadableFor(const PlanOptions &options)
{
    return options.leaveOutUnreadable ? Unreadable::LeftOut : Unreadable::Refused;
}

QString shownPlanFolder(const QString &folder)
{
    return shownPath(absolutePlanFolder(folder));
}

School readWorkingFolder(const QString &folder, QTextStream &err, Unreadable unreadable)
{
    SchoolModel model(folder);
    // The model is local, so whatever it remembers of the plans is dropped on return; the
    // SchoolModel overload lets a caller keep it.
    return readWorkingFolder(model, err, unreadable);
}

School readWorkingFolder(SchoolModel &model, QTextStream &err, Unreadable unreadable)
{
    School school = schoolOf(model);
    const QString told = unreadable == Unreadable::LeftOut ? QStringLiteral("pominięto")
                                                           : QStringLiteral("nie można odczytać");
    for (const UnreadableFile &file : std::as_const(school.unreadable))
        tell(err, told + u' ' + PlanFolderName + u'/' + file.fileName + ": " + file.message);
    // Thrown after the loop so that every unreadable file is named before the command ends.
    if (unreadable == Unreadable::Refused && !school.unreadable.isEmpty())
        throw Failure{ExitFiles, QStringLiteral("nic nie zapisano, bo nie wszystkie plany można odczytać "
                                                "(--pomin-nieczytelne pomija te klasy)")};
    return school;
}

SchoolClass classOf(const QString &className, const QString &folder)
{
    SchoolModel model(folder);
    const School school = schoolOf(model);
    for (const SchoolClass &schoolClass : school.classes) {
        if (schoolClass.name == className)
            return schoolClass;
    }
    // A class missing from the classes may still have a plan file that failed to read; the file
    // name from planFileName is matched against the unreadable list to tell the two cases apart.
    const QString fileName = planFileName(className);
    for (const UnreadableFile &file : school.unreadable) {
        if (file.fileName == fileName)
            throw Failure{ExitFiles,
                          QStringLiteral("nie można odczytać planu klasy %1: %2").arg(className, file.message)};
    }
    throw Failure{ExitFiles, QStringLiteral("brak planu klasy %1 w %2").arg(className, shownPlanFolder(folder))};
}

void requireClasses(const School &school, const QString &folder)
{
    if (school.classes.isEmpty())
        throw Failure{ExitFiles, "brak planów klas w " + shownPlanFolder(folder)};
}

int doneCode(const School &school)
{
    return school.unreadable.isEmpty() ? ExitDone : ExitFiles;
}
