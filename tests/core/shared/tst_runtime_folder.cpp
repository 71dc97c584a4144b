/*
 * Checks provideRuntimeFolder: with XDG_RUNTIME_DIR unset, the rows expect it to point that
 * variable at runtime-<user> under TMPDIR only when that place is empty, so the folder can be
 * made, or already holds a folder private to its owner. Each data row prepares the place in a
 * fresh temporary directory, points TMPDIR there, calls the function and reads the variable back.
 * A second test runs the command-line program under the same conditions and expects it to start
 * silently. On anything but Unix the whole test case is skipped.
 */
#include "core/shared/runtime_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

class RuntimeFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void providesPrivateFolder_data();
    void providesPrivateFolder();
    void commandLineStartsWithoutWarning();

private:
    QString m_user;
};

void RuntimeFolderTest::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("Windows has no runtime folder.");
#else
    // The expected folder name ends in the effective user's login name.
    m_user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
#endif
}

void RuntimeFolderTest::providesPrivateFolder_data()
{
    QTest::addColumn<QString>("before"); // what stands at the folder's place
    QTest::addColumn<bool>("provided");
    QTest::newRow("nothing: made private") << "" << true;
    QTest::newRow("a private folder") << "0700" << true;
    QTest::newRow("a folder open to others") << "0755" << false;
    QTest::newRow("a link") << "link" << false;
}

void RuntimeFolderTest::providesPrivateFolder()
{
    QFETCH(QString, before);
    QFETCH(bool, provided);
    QTemporaryDir temporary;
    const QString folder = temporary.filePath("runtime-" + m_user);
    // A symbolic link must be refused even though it leads to a real directory.
    if (before == "link") {
        QDir().mkpath(temporary.filePath("elsewhere"));
        QVERIFY(QFile::link(temporary.filePath("elsewhere"), folder));
    } else if (!before.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, before == "0700" ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                     | QFile::ReadGroup | QFile::ExeGroup
                                                                     | QFile::ReadOther | QFile::ExeOther));
    }
    // The environment is put back before any check below, since a failed QCOMPARE returns at once
    // and would leave TMPDIR pointing at a directory deleted with temporary.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    qunsetenv("XDG_RUNTIME_DIR");

    provideRuntimeFolder();

    const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", savedTemp);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    // A refused place leaves the variable unset, which reads back as a null string.
    QCOMPARE(given, provided ? folder : QString());
    if (provided) {
        // The owner's, the group's and the others' bits.
        const QFile::Permissions kept = QFileInfo(folder).permissions() & QFile::Permissions(0x7077);
        // Qt's separate user bits are masked out, so exactly 0700 must remain, whether the folder
        // was made or found.
        QCOMPARE(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The command-line program, the one that starts without a display, says
// nothing on standard error when the session names no runtime folder.
void RuntimeFolderTest::commandLineStartsWithoutWarning()
{
    QTemporaryDir temporary;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    // Whatever the program puts under TMPDIR lands in a throwaway directory rather than the
    // machine's shared one.
    environment.insert("TMPDIR", temporary.path());
    program.setProcessEnvironment(environment);
    program.start(TABULO_PLAN, {"--version"});
    // waitForFinished gives up after Qt's default 30 seconds, so a hung program fails the check.
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(RuntimeFolderTest)
#include "tst_runtime_folder.moc"
