#pragma once

#include "core/timetable/plan_record.h"

#include <QString>

// The one rule of where a plan lies: a working folder's plans lie in its
// folder "PLAN", each class's in its name and ".dat" ("PLAN/1A.dat").
inline const QString PlanFolderName = QStringLiteral("PLAN");
inline const QString PlanExtension = QStringLiteral(".dat");

// The working folder, "/PLAN"; the working folder's own form is kept (an
// empty one gives "/PLAN", as the editor's own path rule does).
QString planFolder(const QString &workingFolder);

// A class's plan file name: the class's name and ".dat", "1A.dat".
QString planFileName(const QString &className);

// The path of a class's plan: planFolder, "/" and planFileName.
QString planPath(const QString &workingFolder, const QString &className);

// Path of a class's plan file in the program folder from the level text and
// the section text, with nothing trimmed or cut; both texts may be empty
// (".dat" alone). A class text with a character that no file name may
// hold on Linux or Windows (\ / : * ? " < > | or a control character) is
// refused with "Invalid filename" before anything touches the disk, so no
// typed class reaches outside PLAN.
QString SciezkaPlanu(const QString &programDir, const QString &level, const QString &section);

// Creates the file with the empty plan when nothing stands at the path, then
// reads its record. A file that exists is never written here.
TPlanRecord CzytajPlan(const QString &path);

// Replaces the file with the record, crash-safely.
void ZapiszPlan(const QString &path, const TPlanRecord &record);
