#pragma once

#include <QString>
#include <QStringList>

// The suite's two companion programs, started on request and not followed.
inline const QString BackupProgram = QStringLiteral("kopiowiec.exe");
inline const QString TaskOrganizer = QStringLiteral("zadaniak.exe");
inline const QStringList TaskOrganizerArguments = {QStringLiteral("Moje zadania")};

// Where a companion program is: the editor's own folder first, then the
// system's search path. The current folder is never searched, since there it
// would run whatever lies in the working folder. Empty when not found.
QString findCompanion(const QString &name, const QString &editorFolder);

// Starts the program with exactly these arguments, no shell involved, and
// does not wait for it. A missing program or a failed start changes nothing.
void startCompanion(const QString &name, const QStringList &arguments, const QString &editorFolder);
