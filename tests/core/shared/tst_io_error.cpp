/*
 * Checks IoError's message for each numeric code and the way the system's last error, errno on
 * Unix and GetLastError on Windows, maps onto those codes. setSystemError stores the error just
 * before codeForSystemError reads it, so no system call may come between them.
 */
#include "core/shared/io_error.h"

#include <QTest>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The platform's error of a call that just failed, as the system leaves it.
void setSystemError(int unixError, unsigned long windowsError)
{
#ifdef Q_OS_WIN
    Q_UNUSED(unixError);
    // Only the platform's own value is stored; the other is ignored.
    SetLastError(windowsError);
#else
    Q_UNUSED(windowsError);
    errno = unixError;
#endif
}

} // namespace

class IoErrorTest : public QObject {
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void systemErrors_data();
    void systemErrors();
};

void IoErrorTest::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Invalid filename";
    QTest::newRow("4") << 4 << "Too many open files";
    QTest::newRow("5") << 5 << "File access denied";
    QTest::newRow("31") << 31 << "General failure";
    QTest::newRow("100") << 100 << "Read beyond end of file";
    QTest::newRow("101") << 101 << "Disk full";
    QTest::newRow("106") << 106 << "Invalid numeric input";
    // The codes 2, 5 and 1117 come back in systemErrors as Windows's own numbers, looked up
    // unchanged.
    QTest::newRow("233") << 233 << "No process is on the other end of the pipe";
    QTest::newRow("1117") << 1117 << "I/O device error";
    // A code without a message gives a generic text with its number.
    QTest::newRow("other") << 32 << "I/O error 32";
}

void IoErrorTest::messages()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(IoError(code).message(), message);
}

// What the user reads for an error of the system, the same on both platforms.
void IoErrorTest::systemErrors_data()
{
    QTest::addColumn<int>("unixError");
    QTest::addColumn<int>("windowsError");
    QTest::addColumn<QString>("message");
    // No error told still gives a message, the one code 31 has.
    QTest::newRow("none told") << 0 << 0 << "General failure";
    QTest::newRow("no such file") << ENOENT << 2 << "File not found";
    QTest::newRow("permission") << EACCES << 5 << "File access denied";
    // Windows's 112 is not looked up as it stands but maps to code 101, Disk full.
    QTest::newRow("no room") << ENOSPC << 112 << "Disk full";
    QTest::newRow("device failing") << EIO << 1117 << "I/O device error";
    // On Unix, opening a FIFO for writing with no reader and without blocking fails with ENXIO.
    QTest::newRow("FIFO without a reader") << ENXIO << 233 << "No process is on the other end of the pipe";
}

void IoErrorTest::systemErrors()
{
    QFETCH(int, unixError);
    QFETCH(int, windowsError);
    QFETCH(QString, message);
    // Set last, right before the read, so no other call can overwrite it.
    setSystemError(unixError, windowsError);
    QCOMPARE(IoError::messageFor(IoError::codeForSystemError()), message);
}

QTEST_APPLESS_MAIN(IoErrorTest)
#include "tst_io_error.moc"
