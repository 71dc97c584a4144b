#pragma once

#include "core/history/history_records.h"

#include <QString>

class Clock;

// The run history and the data location, for the whole run. Every read of a
// history file fills the one history buffer, which the exit writes back;
// likewise for the location buffer.
struct RunHistory {
    QString DataDir;
    QString RunDate;
    QString RunTime;
    QString RunCounter;
    THistoryRecord history;
    TLocationRecord location;
};

QString historyFilePath(const QString &baseFolder);  // base + "/Admini/historia.dat"
QString locationFilePath(const QString &baseFolder); // base + "/Admini/siec.dat"

// The folder of the history by the location record: the local folder in
// mode 1, the network folder in mode 2, else the working folder. The record
// holds a folder in Windows-1250, with "?" for a character outside it, so the
// working folder as the program stores it stands for the working folder; so
// does a local folder that is no folder (any more): the working folder was
// copied or restored elsewhere, and the record still names its old place.
QString dataFolder(const TLocationRecord &location, const QString &workingFolder);

// The next run's number from a stored counter text: leading blanks skipped,
// then the digits up to the first other character (none: 0), plus one. A
// counter at or past the largest 32-bit number stays there.
QString nextRunCounter(const QString &stored);

// Reads the history of the working folder (creating it empty when missing),
// sets the short date format and takes this run's date, time and number.
// Works before any window exists.
void PobierzDane(RunHistory &state, const Clock &clock, const QString &workingFolder);

// Writes this run's date, time and number into the history buffer and the
// buffer into the working folder's history file. The reserved bytes stay as
// read.
void ZapiszUruchomienia(RunHistory &state, const QString &workingFolder);

// Reads the history file under `baseFolder`, created empty when missing, into
// the history buffer.
void readHistory(RunHistory &state, const QString &baseFolder);

// The start of the history window's initialisation: reads the working
// folder's location record, writing one for the local mode first where there
// is none, and takes the data folder from it. Returns whether the data folder
// answers: false only for a network folder whose location file does not open
// for reading and writing.
bool chooseDataFolder(RunHistory &state, const QString &workingFolder);

// Makes the working folder the data folder and writes the local mode into its
// location record, the rest of the record as read.
void switchToLocalMode(RunHistory &state, const QString &workingFolder);
