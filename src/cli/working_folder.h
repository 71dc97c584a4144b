#pragma once

#include "cli/plan_options.h"
#include "core/school/school.h"

class SchoolModel;

#include <QString>

class QTextStream;

// What a command does with the plans that cannot be read: leaves them out,
// or writes nothing.
enum class Unreadable { LeftOut, Refused };

// LeftOut with --pomin-nieczytelne, else Refused.
Unreadable unreadableFor(const PlanOptions &options);

// The working folder's plan folder as the messages name it: absolute, so
// that the current folder "." reads as the folder it is.
QString shownPlanFolder(const QString &folder);

// A working folder without a readable plan folder ends the command.
void requirePlanFolder(const QString &folder);

// The school of the working folder, each plan file that cannot be read told
// on `err`: "pominięto" when left out, or, when refused, "nie można
// odczytać" and then the failure that ends the command. A working folder
// without a readable plan folder ends it too.
School readWorkingFolder(const QString &folder, QTextStream &err, Unreadable unreadable);

// The same through the school model, which remembers each plan as read for
// a rename it then writes.
School readWorkingFolder(SchoolModel &school, QTextStream &err, Unreadable unreadable);

// The class's plan; a class whose plan is missing or cannot be read ends
// the command, saying which. The other plans do not matter.
SchoolClass classOf(const QString &className, const QString &folder);

// A command that writes needs classes: an empty page or site is no output.
void requireClasses(const School &school, const QString &folder);

// Done: 0 only when every plan was read.
int doneCode(const School &school);
