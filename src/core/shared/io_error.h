#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

class QFileDevice;

// The program's one input/output error: a code of the classic run-time table
// and its message. Every failing file step raises it; the window that runs the
// handler shows it (see handler_guard.h).
class IoError : public std::exception {
public:
    enum Code {
        FileNotFound = 2,
        InvalidFilename = 3,
        TooManyOpenFiles = 4,
        AccessDenied = 5,
        GeneralFailure = 31,
        ReadBeyondEnd = 100,
        DiskFull = 101,
        InvalidNumericInput = 106,
        PipeNotConnected = 233,
        DeviceError = 1117,
    };

    explicit IoError(int code);
    // A failure whose message says what stands in the way, naming it.
    IoError(int code, const QString &message);

    int code() const noexcept { return m_code; }
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

    static QString messageFor(int code);

    // The code of the step on the file that just failed or fell short. A
    // step that Qt reports no error for fell short (end of file, no room
    // left) and has `shortfall`. Of a failed step Qt tells only the kind
    // (open, read, write, rename) and a text, so the operating system's error
    // of that step tells the code; take it before any other call on files.
    static int codeForFailure(const QFileDevice &file, int shortfall);
    // The code of the system call that just failed.
    static int codeForSystemError();

private:
    int m_code;
    QString m_message;
    QByteArray m_what;
};
