#pragma once

#include "core/timetable/plan_record.h"

#include <QString>

// Path of a class's plan file: the program folder, "/PLAN/", the level text,
// the section text and ".dat", with nothing trimmed or cut; both texts may be
// empty (".dat" alone). A class text with a character that no file name may
// hold on Linux or Windows (\ / : * ? " < > | or a control character) is
// refused with "Invalid filename" before anything touches the disk, so no
// typed class reaches outside PLAN.
QString SciezkaPlanu(const QString &programDir, const QString &level, const QString &section);

// Creates the file with the empty plan when nothing stands at the path, then
// reads its record. A file that exists is never written here.
TPlanRecord CzytajPlan(const QString &path);

// Replaces the file with the record, crash-safely.
void ZapiszPlan(const QString &path, const TPlanRecord &record);
