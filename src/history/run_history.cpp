/*
 * Manages the run history and the data location on disk. It builds the record files' paths under a
 * base folder, picks the data folder from the location record and parses the stored run counter.
 * PobierzDane reads the history at start and prepares this run's date, time and number.
 * ZapiszUruchomienia later writes them back into the same RunHistory buffer and file.
 */
#include "history/run_history.h"

#include "shared/clock.h"
#include "shared/clock_text.h"
#include "shared/record_file.h"
#include "shared/short_date_format.h"
#include "shared/short_string.h"

#include <QDir>

#include <limits>

QString historyFilePath(const QString &baseFolder)
{
    return baseFolder + QStringLiteral("/Admini/historia.dat");
}

QString locationFilePath(const QString &baseFolder)
{
    return baseFolder + QStringLiteral("/Admini/siec.dat");
}

QString dataFolder(const TLocationRecord &location, const QString &workingFolder)
{
    switch (location.mode()) {
    case TLocationRecord::Local:
        // The working folder is round-tripped through Windows-1250 as the record stores it. A
        // folder with characters outside that code page still matches and is returned in its full
        // form.
        return location.localPath() == win1250::decode(win1250::encode(workingFolder)) ? workingFolder
                                                                                       : location.localPath();
    case TLocationRecord::Network:
        return location.networkPath();
    default:
        return workingFolder;
    }
}

QString nextRunCounter(const QString &stored)
{
    constexpr qint64 Largest = std::numeric_limits<qint32>::max();
    qsizetype i = 0;
    while (i < stored.size() && stored[i] == u' ')
        ++i;
    qint64 value = 0;
    // Parsing stops once the value reaches the largest 32-bit number, so a qint64 never overflows.
    // For example, " 41x" gives 41, then "42".
    for (; i < stored.size() && stored[i] >= u'0' && stored[i] <= u'9' && value < Largest; ++i)
        value = value * 10 + (stored[i].unicode() - u'0');
    return QString::number(std::min(value + 1, Largest));
}

void readHistory(RunHistory &state, const QString &baseFolder)
{
    const QString path = historyFilePath(baseFolder);
    if (!recordfile::entryExists(path))
        recordfile::write(path, THistoryRecord().bytes());
    state.history = THistoryRecord();
    state.history = THistoryRecord::fromBytes(recordfile::read(path, THistoryRecord::Size));
}

void PobierzDane(RunHistory &state, const Clock &clock)
{
    state.DataDir = QDir::currentPath();
    readHistory(state, state.DataDir);
    // The format is set before toText formats the run date below.
    shortdate::setFormat(QStringLiteral("dd/mm/yyyy"));
    const QDateTime now = clock.now();
    state.RunDate = shortdate::toText(now.date());
    state.RunTime = clockText(now.time());
    // The counter comes from the history just read, so it is one more than the stored count.
    state.RunCounter = nextRunCounter(state.history.counter());
}

void ZapiszUruchomienia(RunHistory &state)
{
    state.DataDir = QDir::currentPath();
    // The record is copied from the buffer, so fields this function does not set keep their stored
    // bytes.
    THistoryRecord record = state.history;
    record.setTime(state.RunTime);
    record.setDate(state.RunDate);
    record.setCounter(state.RunCounter);
    recordfile::write(historyFilePath(state.DataDir), record.bytes());
    // The buffer takes the new values only after the write returns.
    state.history = record;
}
