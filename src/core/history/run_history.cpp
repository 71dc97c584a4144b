/*
 * Keeps each run's date, time and number in a history file and picks the data folder from a
 * location file, all through one RunHistory. PobierzDane reads the working folder's history into
 * the history buffer and works out this run's stamps. ZapiszUruchomienia later sets those stamps
 * on a copy of that buffer and writes it back, so it relies on PobierzDane having filled the
 * buffer first. chooseDataFolder reads or creates the location record and derives DataDir from it.
 * switchToLocalMode rewrites that record in local mode.
 */
#include "core/history/run_history.h"

#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "core/shared/record_file.h"
#include "core/shared/short_date_format.h"
#include "core/shared/short_string.h"

#include <QFile>
#include <QFileInfo>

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
    case TLocationRecord::Local: {
        const QString stored = location.localPath();
        // The stored path went through Windows-1250 with "?" for characters outside it, so the
        // working folder takes the same round trip before comparing; a plain compare would miss a
        // working folder whose name has such characters.
        const bool isWorkingFolder = stored == win1250::decode(win1250::encode(workingFolder));
        // For example, a stored local folder that has since been deleted gives the working folder.
        return isWorkingFolder || !QFileInfo(stored).isDir() ? workingFolder : stored;
    }
    case TLocationRecord::Network:
        return location.networkPath();
    default:
        return workingFolder;
    }
}

QString nextRunCounter(const QString &stored)
{
    // Stopping the digits once the value reaches the 32-bit limit keeps the qint64 from
    // overflowing on a long run of digits.
    constexpr qint64 Largest = std::numeric_limits<qint32>::max();
    qsizetype i = 0;
    while (i < stored.size() && stored[i] == u' ')
        ++i;
    qint64 value = 0;
    // Traces: " 41x" skips the blank, reads 41, stops at "x" and gives "42"; "" or "x" gives "1";
    // "2147483647" stops at the limit and stays "2147483647".
    for (; i < stored.size() && stored[i] >= u'0' && stored[i] <= u'9' && value < Largest; ++i)
        value = value * 10 + (stored[i].unicode() - u'0');
    return QString::number(std::min(value + 1, Largest));
}

void readHistory(RunHistory &state, const QString &baseFolder)
{
    state.history = THistoryRecord();
    // A missing file is created holding the bytes of an empty record, which are then read as the
    // history.
    state.history = THistoryRecord::fromBytes(
        recordfile::readOrCreate(historyFilePath(baseFolder), THistoryRecord().bytes()));
}

void PobierzDane(RunHistory &state, const Clock &clock, const QString &workingFolder)
{
    // The history always comes from the working folder, whatever the location record names.
    state.DataDir = workingFolder;
    readHistory(state, state.DataDir);
    // The format must be set before toText so that RunDate is written as dd/mm/yyyy.
    shortdate::setFormat(QStringLiteral("dd/mm/yyyy"));
    const QDateTime now = clock.now();
    state.RunDate = shortdate::toText(now.date());
    state.RunTime = clockText(now.time());
    state.RunCounter = nextRunCounter(state.history.counter());
}

void ZapiszUruchomienia(RunHistory &state, const QString &workingFolder)
{
    state.DataDir = workingFolder;
    // Only the time, date and counter are set on a copy of the buffer, so the other bytes are
    // written back as read.
    THistoryRecord record = state.history;
    record.setTime(state.RunTime);
    record.setDate(state.RunDate);
    record.setCounter(state.RunCounter);
    recordfile::write(historyFilePath(state.DataDir), record.bytes());
    // The buffer takes the new record only after the write call.
    state.history = record;
}

namespace {

// The test open of the network check: raises nothing and holds nothing open.
// A read-only file fails it, as it fails every open of a record file.
bool opensForReadingAndWriting(const QString &path)
{
    QFile file(path);
    // ExistingOnly keeps the test open from creating a missing file, and the read-only check comes
    // first so such a file fails without being opened.
    return !recordfile::isReadOnly(path) && file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

} // namespace

bool chooseDataFolder(RunHistory &state, const QString &workingFolder)
{
    state.DataDir = workingFolder;
    TLocationRecord local;
    local.setMode(TLocationRecord::Local);
    local.setLocalPath(workingFolder);
    // Where the file is missing it is created from a local-mode record naming the working folder,
    // which is then read back.
    state.location = TLocationRecord::fromBytes(
        recordfile::readOrCreate(locationFilePath(workingFolder), local.bytes()));
    state.DataDir = dataFolder(state.location, workingFolder);
    // Only a network location is tested; local and any other mode always answer true.
    return state.location.mode() != TLocationRecord::Network
           || opensForReadingAndWriting(locationFilePath(state.DataDir));
}

void switchToLocalMode(RunHistory &state, const QString &workingFolder)
{
    state.DataDir = workingFolder;
    state.location.setMode(TLocationRecord::Local);
    // Only the mode changes, and it is written to the working folder's location file; the stored
    // local and network paths stay as read.
    recordfile::write(locationFilePath(state.DataDir), state.location.bytes());
}
