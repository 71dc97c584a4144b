#pragma once

#include <QFileDevice>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Permission bits that tests give their fixtures.
namespace permissions {
using Bits = QFileDevice::Permissions;
inline const Bits ReadAll = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
inline const Bits WriteAll = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
inline const Bits EnterAll = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
} // namespace permissions

// A program of the build run without the right to pass over permission bits:
// as it is where the bits already stop this process, else as the user nobody
// (65534) by setpriv. It runs from a copy in a folder every user can enter.
// The program must end with exit code 2 when started without arguments, as
// tabulo-plan and the tests' record_writer do: that tells whether it runs.
class UnprivilegedRunner {
public:
    explicit UnprivilegedRunner(const QString &program);
    ~UnprivilegedRunner();
    UnprivilegedRunner(const UnprivilegedRunner &) = delete;
    UnprivilegedRunner &operator=(const UnprivilegedRunner &) = delete;

    // Why it cannot run here, for a skipped test; empty when it can.
    QString unavailable() const { return m_unavailable; }

    // Starts the program with the arguments; the caller waits for it.
    void start(QProcess &process, const QStringList &arguments) const;

private:
    QTemporaryDir m_dir;
    QStringList m_command;
    QString m_unavailable;
};
