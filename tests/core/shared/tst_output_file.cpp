/*
 * Checks outputfile: examine tells beforehand whether a path takes a file, a stream or a refusal
 * with a reason, and write then writes there or raises an IoError code. Each row of
 * outputByWhatStandsThere makes one kind of entry at out/plany.pdf with make, examines it, writes
 * a small PDF, then checks the code, the entry's type afterwards and the files left in out. FIFOs,
 * sockets and links are made only on Unix; elsewhere make returns false and the row is skipped.
 */
#include "core/shared/io_error.h"
#include "core/shared/output_file.h"
#include "support/core/io_error_code.h"
#include "support/core/working_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// What stands at "out/plany.pdf" before the output is written.
enum class Entry {
    Nothing,
    File,
    ReadOnlyFile,
    Folder,
    // out itself is missing.
    NoFolder,
    // A plain file named out stands where the folder should be.
    FileForFolder,
    LinkToNothing,
    LinkToFile,
    Fifo,
    // A FIFO whose reading end no one opens.
    FifoWithoutReader,
    Socket
};

// Relative to the working folder, which holds out for every entry but NoFolder.
const QString Output = QStringLiteral("out/plany.pdf");

// A file's type as the system tells it, links not followed.
QString entryType(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    // lstat, not stat, so a link reports itself rather than its target.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "nothing";
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    if (S_ISSOCK(status.st_mode))
        return "socket";
    if (S_ISLNK(status.st_mode))
        return "link";
#endif
    const QFileInfo entry(path);
    // Reached for files and folders on Unix and for every entry elsewhere.
    return entry.isDir() ? "folder" : entry.isFile() ? "file" : entry.exists() ? "other" : "nothing";
}

#ifdef Q_OS_UNIX
// A socket bound at the path, as a running server leaves it.
bool bindSocket(const QString &path)
{
    // The socket file stays at the path after close, as bind left it; only a listener is missing.
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path needs room for the name and its closing zero, hence >=; the zeroed address supplies
    // that zero.
    if (handle == -1 || name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(handle, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(handle);
    return bound;
}
#endif

// Makes the entry; false where the system has no such thing.
bool make(const WorkingFolder &folder, Entry entry)
{
    const QString path = folder.path(Output);
    switch (entry) {
    case Entry::Nothing:
    // Both make nothing; NoFolder differs only in the folder the test starts with.
    case Entry::NoFolder:
        return true;
    case Entry::File:
    case Entry::ReadOnlyFile:
        // "dawny" is the old content the checks expect to survive a failed write.
        folder.writeFile(Output, "dawny");
        if (entry == Entry::ReadOnlyFile)
            folder.makeReadOnly(Output);
        return true;
    case Entry::Folder:
        return QDir().mkpath(path);
    case Entry::FileForFolder:
        // out was made as a folder, so it goes before a file takes its name.
        QDir(folder.path()).rmdir("out");
        folder.writeFile("out", "plik");
        return true;
#ifdef Q_OS_UNIX
    case Entry::LinkToNothing:
        // Points into out at a file never made.
        return QFile::link(folder.path("out/brak.pdf"), path);
    case Entry::LinkToFile:
        folder.writeFile("cel.pdf", "dawny");
        return QFile::link(folder.path("cel.pdf"), path);
    case Entry::Fifo:
    case Entry::FifoWithoutReader:
        // Only the entry is made; Fifo's reader is opened later by the test, FifoWithoutReader has
        // none.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Entry::Socket:
        return bindSocket(path);
#else
    case Entry::LinkToNothing:
    case Entry::LinkToFile:
    case Entry::Fifo:
    case Entry::FifoWithoutReader:
    case Entry::Socket:
        return false;
#endif
    }
    // Reached only for a value outside the enum.
    return false;
}

QByteArray content(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Both enums travel in QTest columns, so they need metatypes.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(outputfile::Place)

class OutputFileTest : public QObject {
    Q_OBJECT
private slots:
    void outputByWhatStandsThere_data();
    void outputByWhatStandsThere();
    void writeTo_device();
    void linkPlantedInASharedFolder_refused();
};

void OutputFileTest::outputByWhatStandsThere_data()
{
    using outputfile::Place;
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("refusal"); // %1: the working folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("after"); // the entry's type once written
    // clang-format off
    QTest::newRow("new file")          << Entry::Nothing       << Place::File    << ""                            << 0   << "file";
    QTest::newRow("file, replaced")    << Entry::File          << Place::File    << ""                            << 0   << "file";
    // Code 5 is access denied; the old file stays, so content still reads "dawny".
    QTest::newRow("read-only file")    << Entry::ReadOnlyFile  << Place::File    << ""                            << 5   << "file";
    QTest::newRow("folder")            << Entry::Folder        << Place::Refused << "to folder, nie plik"         << 5   << "folder";
    // Code 3 comes where out is missing or is a file, with the refusal naming the folder path.
    QTest::newRow("no folder")         << Entry::NoFolder      << Place::Refused << "brak folderu %1/out"         << 3   << "nothing";
    QTest::newRow("file for a folder") << Entry::FileForFolder << Place::Refused << "%1/out nie jest folderem"    << 3   << "nothing";
    // A dangling link is refused and left standing.
    QTest::newRow("link to nothing")   << Entry::LinkToNothing << Place::Refused
                                       << "to dowiązanie do pliku, którego nie ma"                                << 5   << "link";
    // Written over through the link, as opening follows it; never replaced.
    QTest::newRow("link to a file")    << Entry::LinkToFile    << Place::File    << ""                            << 0   << "link";
    // A FIFO is a stream: written into, never replaced.
    QTest::newRow("fifo")              << Entry::Fifo          << Place::Stream  << ""                            << 0   << "fifo";
    // Told at once, rather than waiting for a reader that may never come.
    QTest::newRow("fifo without a reader") << Entry::FifoWithoutReader << Place::Stream << ""                     << 233 << "fifo";
    QTest::newRow("socket")            << Entry::Socket        << Place::Refused << "to gniazdo, nie plik"        << 5   << "socket";
    // clang-format on
}

void OutputFileTest::outputByWhatStandsThere()
{
    QFETCH(Entry, entry);
    QFETCH(outputfile::Place, place);
    QFETCH(QString, refusal);
    QFETCH(int, code);
    QFETCH(QString, after);
    // Only NoFolder starts without out.
    WorkingFolder folder(entry == Entry::NoFolder ? QStringList() : QStringList{"out"});
    if (!make(folder, entry))
        QSKIP("This system has no such entry (FIFOs, sockets and links are Unix's).");
    const QString path = folder.path(Output);
    const QByteArray before = "dawny";
    // Less than a pipe holds: the FIFO's reading end, open before, takes it
    // all while this thread writes.
    const QByteArray pdf = "%PDF-1.4\n" + QByteArray(4000, 'x') + "\n%%EOF\n";

    const outputfile::Target target = outputfile::examine(path);
    QCOMPARE(target.place, place);
    // The expected refusal's %1 takes the folder, shown with the platform's separators.
    QCOMPARE(target.refusal, QDir::toNativeSeparators(refusal.replace("%1", folder.path())));

    QFile reader;
#ifdef Q_OS_UNIX
    if (entry == Entry::Fifo) {
        // O_NONBLOCK lets the reading end open with no writer yet; opened first, it gives the
        // write a reader.
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        // The QFile takes over the descriptor and closes it; unbuffered, readAll reads what the
        // pipe holds.
        QVERIFY(reader.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle));
    }
#endif
    // The write finishes before anything is read, so the bytes must fit in the pipe.
    const int raised = ioErrorCode([&] { outputfile::write(path, pdf); });
    // Rows without a FIFO leave reader closed and receive nothing.
    const QByteArray received = reader.isOpen() ? reader.readAll() : QByteArray();

    QCOMPARE(raised, code);
    QCOMPARE(entryType(path), after);
    // A FIFO passes the bytes on; a file, or a link's target, holds the PDF after success and the
    // old text after failure.
    if (entry == Entry::Fifo)
        QCOMPARE(received, pdf);
    else if (after == "file" || entry == Entry::LinkToFile)
        QCOMPARE(content(path), code == 0 ? pdf : before);
    // Only plany.pdf may stand in out, hidden files counted, so no temporary file is left; a link
    // to a file is listed by its own name.
    QCOMPARE(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden),
             after == "file" || entry == Entry::LinkToFile ? QStringList{"plany.pdf"} : QStringList());
}

// Standard output is such a device: written whole and flushed.
void OutputFileTest::writeTo_device()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // CR LF must come out unchanged, not treated as text.
    outputfile::writeTo(buffer, "%PDF-1.4\n\r\n");
    QCOMPARE(buffer.data(), QByteArray("%PDF-1.4\n\r\n"));

    // A buffer never opened stands for a device that cannot be written.
    QBuffer closed;
    // write does not pass over the failed write silently; it raises DeviceError.
    QCOMPARE(ioErrorCode([&] { outputfile::writeTo(closed, "%PDF"); }), int(IoError::DeviceError));
}

// Another user's link to a root-only file, planted under the output's name in
// a shared folder (sticky, writable by all, as /tmp): the system refuses to
// follow it for root, and the program leaves the refusal to the system.
void OutputFileTest::linkPlantedInASharedFolder_refused()
{
#ifndef Q_OS_LINUX
    QSKIP("Only Linux refuses links planted in shared folders (fs.protected_symlinks).");
#else
    // Only root can hand the link to another owner with lchown.
    if (::geteuid() != 0)
        QSKIP("A link owned by another user than the writer's and the folder's needs root to be made.");
    QFile setting("/proc/sys/fs/protected_symlinks");
    if (!setting.open(QIODevice::ReadOnly) || setting.readAll().trimmed() != "1")
        QSKIP("fs.protected_symlinks is not 1 here: this system follows links planted in shared folders.");
    WorkingFolder folder({"wspolny"});
    // 01777: writable by all, with the sticky bit, as /tmp.
    QVERIFY(::chmod(QFile::encodeName(folder.path("wspolny")).constData(), 01777) == 0);
    folder.writeFile("tajne", "tylko dla roota");
    // 0600 leaves the target to root alone.
    QVERIFY(::chmod(QFile::encodeName(folder.path("tajne")).constData(), 0600) == 0);
    const QString path = folder.path("wspolny/plan.ics");
    QVERIFY(QFile::link(folder.path("tajne"), path));
    // The link's owner becomes a uid other than root's, so it owns neither the writer nor the
    // folder.
    QVERIFY(::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0);

    // Opening follows the link and the system refuses; the caller sees access denied.
    QCOMPARE(ioErrorCode([&] { outputfile::write(path, "BEGIN:VCALENDAR\r\n"); }), int(IoError::AccessDenied));

    // The root-only file keeps its text, and the link is not replaced by a new file.
    QCOMPARE(content(folder.path("tajne")), "tylko dla roota");
    QCOMPARE(entryType(path), "link");
#endif
}

QTEST_GUILESS_MAIN(OutputFileTest)
#include "tst_output_file.moc"
