/*
 * Copies a program into a temporary folder that all may read and enter but none may write, then
 * tries to write there: if that fails, the bits stop this process and the copy runs as it is;
 * otherwise setpriv runs it as user 65534. A trial start without arguments must end with exit code
 * 2, or m_unavailable holds the reason.
 */
#include "support/core/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace permissions;

UnprivilegedRunner::UnprivilegedRunner(const QString &program)
{
#ifdef Q_OS_WIN
    Q_UNUSED(program);
    m_unavailable = "Windows keeps no permission bits on folders.";
    return;
#else
    const QString copy = m_dir.filePath(QFileInfo(program).fileName());
    QFile::copy(program, copy);
    QFile::setPermissions(m_dir.path(), ReadAll | EnterAll);
    QFile probe(m_dir.filePath("probe"));
    // A write that succeeds without a write bit shows this process passes over permission bits.
    if (!probe.open(QIODevice::WriteOnly)) {
        m_command = {copy};
        return;
    }
    probe.remove();
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    m_command = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", copy};
    if (setpriv.isEmpty()) {
        m_unavailable = "This process passes over permission bits, and setpriv to drop that right is missing.";
        return;
    }
    QProcess run;
    start(run, {});
    // Exit code 2 without arguments is the program's own sign that it started.
    if (!run.waitForFinished() || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 2)
        m_unavailable = "setpriv cannot start " + QFileInfo(program).fileName() + " as the user nobody here.";
#endif
}

UnprivilegedRunner::~UnprivilegedRunner()
{
    // The owner's write bit comes back so that the folder's contents can be removed with m_dir.
    QFile::setPermissions(m_dir.path(), ReadAll | EnterAll | QFileDevice::WriteOwner);
}

void UnprivilegedRunner::start(QProcess &process, const QStringList &arguments) const
{
    process.start(m_command.constFirst(), m_command.mid(1) + arguments);
}
