#pragma once

#include "history/history_records.h"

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
// working folder as the program stores it stands for the working folder.
QString dataFolder(const TLocationRecord &location, const QString &workingFolder);

// The next run's number from a stored counter text: leading blanks skipped,
// then the digits up to the first other character (none: 0), plus one. A
// counter at or past the largest 32-bit number stays there.
QString nextRunCounter(const QString &stored);

// Reads the history of the working folder (creating it empty when missing),
// sets the short date format and takes this run's date, time and number.
// Works before any window exists.
void PobierzDane(RunHistory &state, const Clock &clock);

// Writes this run's date, time and number into the history buffer and the
// buffer into the working folder's history file. The reserved bytes stay as
// read.
void ZapiszUruchomienia(RunHistory &state);

// Reads the history file under `baseFolder`, created empty when missing, into
// the history buffer.
void readHistory(RunHistory &state, const QString &baseFolder);
