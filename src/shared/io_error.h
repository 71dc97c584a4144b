#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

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
        DeviceError = 1117,
    };

    explicit IoError(int code);

    int code() const noexcept { return m_code; }
    QString message() const { return messageFor(m_code); }
    const char *what() const noexcept override { return m_what.constData(); }

    static QString messageFor(int code);

    // The code of an operating-system error number (errno). Errors without a
    // table entry keep the Windows code of the same meaning, so a message reads
    // the same on every platform.
    static int codeForErrno(int error);

private:
    int m_code;
    QByteArray m_what;
};
