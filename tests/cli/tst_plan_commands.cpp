/*
 * Tests the plan commands of tabulo-plan, mostly by calling them in-process with text streams on a
 * school written into a temporary folder. The program_ tests start the built program with QProcess
 * instead. SchoolFolder keeps the plans apart from the current folder, so relative output paths
 * land in `current`. snapshot records every entry with a hash of its content, to show that a
 * command wrote nothing into the plans. makePlanState and the Output and FailingOutput cases set
 * up broken plan files and destinations. In these tests the exit code is 0 when done, 1 when
 * clashes are found, 2 for a refused command line and 3 when a file could not be read or written.
 */
#include "cli/plan_commands.h"
#include "core/print/print_font.h"
#include "core/school/school.h"
#include "core/timetable/cell_block_text.h"
#include "core/timetable/plan_file.h"
#include "support/core/command_run.h"
#include "support/core/pdf_pages.h"
#include "support/core/school_builder.h"
#include "support/core/site_folders.h"
#include "support/core/unprivileged.h"
#include "support/core/working_folder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextStream>

#include <optional>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The text with each path that begins at `marker` (up to a blank or a colon)
// in the folder, as the program shows it: in the platform's own separators.
QString withFolder(QString text, QStringView marker, const QString &folder)
{
    // The marker is escaped and then followed by a capture of every character up to a blank or a
    // colon. With marker %1 and folder /t, the text "w %1/PLAN" becomes "w /t/PLAN", with native
    // separators on Windows.
    const QRegularExpression path(QRegularExpression::escape(marker) + QStringLiteral(R"(([^\s:]*))"));
    // Each pass searches from the start again and the loop ends once no marker is left.
    for (QRegularExpressionMatch match = path.match(text); match.hasMatch(); match = path.match(text))
        text.replace(match.capturedStart(), match.capturedLength(),
                     QDir::toNativeSeparators(folder + match.captured(1)));
    return text;
}

// A working folder, not the current one, with the school's plan files.
struct SchoolFolder {
    WorkingFolder current; // where the command runs from
    // The plans live in a temporary folder of their own, so a relative path such as plany.pdf is
    // written into current and never among the plans.
    QTemporaryDir working;

    explicit SchoolFolder(const SchoolPlans &school) { writeSchool(working.path(), school); }
    QString path(const QString &relative = {}) const { return working.filePath(relative); }
    // The path where the class's plan file lies inside the working folder, whether or not it
    // exists.
    QString planFile(const QString &className) const { return planPath(working.path(), className); }

    void writeFont(const QByteArray &bytes) const
    {
        // The FONT folder is made first so that the font file has a place to be written.
        QDir(working.path()).mkpath("FONT");
        writeFixture(fontFilePath(working.path(), FontFileName), bytes);
    }
};

// Runs a command whose standard output is a device, as the program's is,
// for binary output.
struct BinaryRun {
    QByteArray out;
    QString err;
    int code = -1;

    explicit BinaryRun(const std::function<int(QTextStream &out, QTextStream &err)> &command)
    {
        // out is written through a QBuffer, so a command that writes to the stream's device puts
        // raw bytes into it, as the PDF commands do.
        QBuffer outDevice(&out);
        outDevice.open(QIODevice::WriteOnly);
        // outStream is declared after outDevice, so it is destroyed and flushed first while the
        // buffer is still open, and out then holds every byte.
        QTextStream outStream(&outDevice);
        QTextStream errStream(&err);
        code = command(outStream, errStream);
    }
};

// Every entry under the folder with its content, to see that nothing changed.
QStringList snapshot(const QString &path)
{
    QStringList entries;
    // Recursive, with hidden entries included; the dot entries are left out so that every entry is
    // listed once.
    QDirIterator entry(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        QFile file(entry.next());
        // An entry that cannot be opened, a folder among them, stands as the text folder, so for
        // such an entry only its path counts.
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : "folder";
        entries << entry.filePath() + " " + QString::number(qHash(content));
    }
    // Sorted so that two snapshots compare equal whatever order the iterator gave.
    entries.sort();
    return entries;
}

// The plans are written as day/lesson Subject@room, with day 0 Monday and day 2 Wednesday in the
// expected lines. Room 12 is taken twice on Monday's third lesson. Room lab, spelled with
// different case, is taken by all three classes on Wednesday's first lesson.
const SchoolPlans Clashing = {.classes = {
                                  {"1A", {"0/3 Matematyka@12", "2/1 Chemia@lab"}},
                                  {"2B", {"0/3 Fizyka@12", "2/1 Biologia@LAB"}},
                                  {"3C", {"0/3 Muzyka@7", "2/1 Religia@lab"}},
                              }};

// The pages of Clashing's rooms.
const QStringList ClashingRoomPages = {"sala-12.html", "sala-7.html", "sala-lab.html"};

// 1A and 2B hold room 12 at Monday's third lesson.
const SchoolPlans TwoClashing = {.classes = {
                                     {"1A", {"0/3 Matematyka@12"}},
                                     {"2B", {"0/3 Fizyka@12", "1/1 Plastyka@5"}},
                                 }};
const QString TwoClashingLine = QStringLiteral("Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n");

// Follows the line naming an unreadable plan whenever pdf or www refuses to write.
const QString Refused = QStringLiteral("tabulo-plan: nic nie zapisano, bo nie wszystkie plany można odczytać "
                                       "(--pomin-nieczytelne pomija te klasy)\n");

QStringList pagesOf(const QStringList &classes)
{
    // The index plus one page per class, sorted so that it compares with a folder listing.
    QStringList pages = {"index.html"};
    for (const QString &name : classes)
        pages << name + ".html";
    pages.sort();
    return pages;
}

#ifdef Q_OS_UNIX
bool isFifo(const QString &path)
{
    struct stat status {};
    // lstat looks at the path itself, not at what a link would point to, so a link is never taken
    // for a FIFO.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool isCharacterDevice(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

// The reading end of a FIFO, open before any writer comes, so that a writer
// never waits for it: on a thread of its own it takes what is written until
// the writer closes. Until a first writer comes, the system tells no end.
class FifoReader {
public:
    explicit FifoReader(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_handle(::open(m_path.constData(), O_RDONLY | O_NONBLOCK))
        , m_thread([this] { take(); })
    {
    }
    // Joins the thread before the members go, since destroying a joinable std::thread ends the
    // process.
    ~FifoReader() { received(); }

    // All that was written once the writer is done; a writer that never
    // came is let go by an empty one.
    QByteArray received()
    {
        if (m_thread.joinable()) {
            // Opening and closing a writer here gives the reader an end of file when the program
            // never opened the FIFO. If the program has already written and closed, take has
            // returned and this does no harm.
            if (const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK); writer != -1)
                ::close(writer);
            // The handle is closed only after the join, so the thread never reads from a closed
            // descriptor.
            m_thread.join();
            ::close(m_handle);
        }
        return m_received;
    }

private:
    void take()
    {
        pollfd wanted{m_handle, POLLIN, 0};
        // Blocks in poll until data or the end arrives; a poll interrupted by a signal is tried
        // again rather than ending the loop.
        while (::poll(&wanted, 1, -1) >= 0 || errno == EINTR) {
            char chunk[65536];
            // A read of 0 means every writer has closed, which ends the take. EAGAIN and EINTR
            // send it back to poll, and any other error ends it with what was read so far.
            const ssize_t got = ::read(m_handle, chunk, sizeof chunk);
            if (got > 0)
                m_received.append(chunk, got);
            else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                return;
        }
    }

    QByteArray m_path;
    int m_handle;
    QByteArray m_received;
    std::thread m_thread;
};
#endif

// A class's plan file in one of the states a school's files may be in.
enum class PlanState { ReadOnly, NoReadPermission, Folder, Short, Fifo, UndecodableName, LevelOnly };

// Split into two literals so that the hex escape stops before the letter D, which would otherwise
// be read as one more hex digit of it.
const QByteArray UndecodableName = "4\xff"
                                   "D.dat"; // not UTF-8

// Puts the file into the school; gives why the state cannot be had here.
QString makePlanState(const SchoolFolder &school, PlanState state)
{
    // TwoClashing has only 1A and 2B, so each state is made on the extra class 4D.
    const QString path = school.planFile("4D");
    const SchoolPlans plan4D = {.classes = {{"4D", {"4/1 Plastyka@5"}}}};
    switch (state) {
    case PlanState::ReadOnly:
        writeSchool(school.path(), plan4D);
        // Readable but not writable: the reading commands are expected to take it like any other
        // plan.
        QFile::setPermissions(path, permissions::ReadAll);
        return {};
    case PlanState::NoReadPermission: {
#ifdef Q_OS_WIN
        return "Windows keeps no read permission bit.";
#else
        writeSchool(school.path(), plan4D);
        QFile::setPermissions(path, {});
        QFile probe(path);
        // A process that still opens the file, such as one running as root, cannot make this
        // state, so the test is skipped.
        if (probe.open(QIODevice::ReadOnly))
            return "This process passes over permission bits; the run as the user nobody meets such a plan.";
        return {};
#endif
    }
    case PlanState::Folder:
        QDir().mkpath(path);
        return {};
    case PlanState::Short:
        // A plan file too short to read, reported as a read beyond the end of the file.
        writeSchool(school.path(), {.unreadable = {"4D"}});
        return {};
    case PlanState::Fifo:
#ifdef Q_OS_UNIX
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return {};
#else
        return "Windows has no FIFOs.";
#endif
    case PlanState::UndecodableName: {
#ifdef Q_OS_UNIX
        // The file is made with POSIX calls because QFile names are text and cannot hold this
        // name. It gets 4D's real plan bytes, so only its name is wrong.
        const QByteArray plan = planRecord(plan4D.classes[0]).bytes();
        const int handle = ::open(QFile::encodeName(planFolder(school.path()) + "/") + UndecodableName,
                                  O_WRONLY | O_CREAT, 0644);
        const bool written = handle != -1 && ::write(handle, plan.constData(), plan.size()) == plan.size();
        if (handle != -1)
            ::close(handle);
        // The write counts only when every byte went in; a file system that refuses the name gives
        // a reason to skip.
        return written ? QString() : "This file system takes no such name.";
#else
        return "Windows names are always text.";
#endif
    }
    // The fileStates row for this file expects no message, no page and still just the one clash of
    // room 12, so a file named by a level alone is passed over.
    case PlanState::LevelOnly: {
        // Room 12 again: were it taken for a class, it would clash.
        writeSchool(school.path(), {.classes = {{"1", {"0/3 Historia@12"}}}});
        return {};
    }
    }
    return {};
}

} // namespace

// Registers the enum so that QTest data columns can hold it; the same holds for Output and
// FailingOutput.
Q_DECLARE_METATYPE(PlanState)

class PlanCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void sale_data();
    void sale();
    void godziny_data();
    void godziny();
    void sala_data();
    void sala();
    void zamien_showsThenWritesOnlyWhenTold();
    void zamien_writesAllOrNamesEach_data();
    void zamien_writesAllOrNamesEach();
    void wolne_data();
    void wolne();
    void tsv_writesTheClassAsTheGridCopiesIt();
    void tsv_failures_data();
    void tsv_failures();
    void pdf_pageEachInTheFolderPrintFont();
    void pdf_failures_data();
    void pdf_failures();
    void fileStates_data();
    void fileStates();
    void outputs_data();
    void outputs();
    void www_siteFolder_data();
    void www_siteFolder();
    void www_writesThePages();
    void noCommandWritesIntoTheWorkingFolder();
    void commandLine_data();
    void commandLine();
    void program_exitCodeAndOutput();
    void program_pdfToStandardOutput();
    void program_failingStandardOutput_data();
    void program_failingStandardOutput();
    void program_asUserWithoutWritePermission();
};

void PlanCommandsTest::sale_data()
{
    QTest::addColumn<SchoolPlans>("classes");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    // Room 12 is used twice, but at different lessons, so there is no clash.
    QTest::newRow("no clash") << SchoolPlans{.classes = {{"1A", {"0/3 Matematyka@12"}}, {"2B", {"0/4 Fizyka@12"}}}}
                              << "Brak kolizji sal.\n"
                              << "" << 0;
    // The lines are ordered by day and then by lesson, and each lists every class holding the
    // room, with its subject in brackets.
    QTest::newRow("clashes") << Clashing
                             << "Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n"
                                "Środa, lekcja 1, sala lab: 1A (Chemia), 2B (Biologia), 3C (Religia)\n"
                             << "" << 1;
    // Case is ignored when rooms are compared, and a room whose text begins with the word sala is
    // shown as written, with no second sala put before it.
    QTest::newRow("room written with the word")
        << SchoolPlans{.classes = {{"1A", {"1/2 Chemia@sala.7"}}, {"2B", {"1/2 Fizyka@SALA.7"}}}}
        << "Wtorek, lekcja 2, sala.7: 1A (Chemia), 2B (Fizyka)\n"
        << "" << 1;
    // The skipped plan's path is given relative to the working folder, and the code is 3 although
    // a clash was found.
    QTest::newRow("unreadable file told and left out")
        << SchoolPlans{.classes = {{"1A", {"4/2 Historia@5"}}, {"2B", {"4/2 WF@5"}}}, .unreadable = {"1B"}}
        << "Piątek, lekcja 2, sala 5: 1A (Historia), 2B (WF)\n"
        << "tabulo-plan: pominięto PLAN/1B.dat: Read beyond end of file\n"
        << 3;
    // When a plan was skipped, the no-clash line differs from the usual one, saying that only the
    // plans read were checked.
    QTest::newRow("unreadable file, no clash among the rest")
        << SchoolPlans{.classes = {{"1A", {"4/2 Historia@5"}}}, .unreadable = {"1B"}}
        << "Brak kolizji sal wśród odczytanych planów.\n"
        << "tabulo-plan: pominięto PLAN/1B.dat: Read beyond end of file\n"
        << 3;
    // An empty school is no failure: code 0 and the usual no-clash line.
    QTest::newRow("no classes") << SchoolPlans() << "Brak kolizji sal.\n"
                                << "" << 0;
}

void PlanCommandsTest::sale()
{
    QFETCH(SchoolPlans, classes);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const SchoolFolder school(classes);
    const Run run([&](QTextStream &o, QTextStream &e) { return listRoomClashes(school.path(), o, e); });
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
}

void PlanCommandsTest::godziny_data()
{
    QTest::addColumn<SchoolPlans>("classes");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    // One row per class: a count of lessons for each subject, with the subjects in alphabetical
    // order, and the total last. For 1A this is Chemia 1 and Matematyka 1, total 2.
    QTest::newRow("every plan read") << Clashing
                                     << "Klasa\tBiologia\tChemia\tFizyka\tMatematyka\tMuzyka\tReligia\tRazem\n"
                                        "1A\t0\t1\t0\t1\t0\t0\t2\n"
                                        "2B\t1\t0\t1\t0\t0\t0\t2\n"
                                        "3C\t0\t0\t0\t0\t1\t1\t2\n"
                                     << "" << 0;
    // Historia and historia are counted together, and so is a lesson without a room, which gives
    // 3.
    QTest::newRow("unreadable file told and left out")
        << SchoolPlans{.classes = {{"1A", {"4/2 Historia@5", "3/1 Historia", "0/1 historia"}}}, .unreadable = {"1B"}}
        << "Klasa\tHistoria\tRazem\n1A\t3\t3\n"
        << "tabulo-plan: pominięto PLAN/1B.dat: Read beyond end of file\n"
        << 3;
}

void PlanCommandsTest::godziny()
{
    QFETCH(SchoolPlans, classes);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const SchoolFolder school(classes);
    const Run run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan({"tabulo-plan", "godziny", school.path()}, o, e);
    });
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
}

void PlanCommandsTest::sala_data()
{
    QTest::addColumn<QStringList>("arguments"); // before the folder
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    // A header line and one line per lesson, each with an empty hours column and one tab for each
    // day's column.
    QStringList week = {"Lekcja\tGodziny\tPoniedziałek\tWtorek\tŚroda\tCzwartek\tPiątek\tSobota\tNiedziela"};
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson)
        week << QString::number(lesson) + "\t" + QString(DaysInWeek, u'\t');
    // Index 3 is lesson 3, as index 0 is the header. Its Monday cell names both classes holding
    // room 12, and the remaining days stay empty.
    week[3] = "3\t\t1A (Matematyka), 2B (Fizyka)" + QString(DaysInWeek - 1, u'\t');
    // Without a room, the rooms in use are listed one per line, with 7 before 12 before lab.
    QTest::newRow("the rooms") << QStringList() << "7\n12\nlab\n"
                               << "" << 0;
    // An empty room argument counts as none, which lets a folder follow it.
    QTest::newRow("the rooms, a blank room before the folder") << QStringList{""} << "7\n12\nlab\n"
                                                               << "" << 0;
    // The leading blank is ignored, and a week that shows a clash still ends with code 0, unlike
    // sale.
    QTest::newRow("a room's week with a clash") << QStringList{" 12"} << week.join(u'\n') + u'\n' << "" << 0;
    // A room no class uses prints nothing to standard output and fails with code 3.
    QTest::newRow("a room nobody uses") << QStringList{"99"} << ""
                                        << "tabulo-plan: żadna klasa nie ma lekcji w sali „99”\n"
                                        << 3;
}

void PlanCommandsTest::sala()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const SchoolFolder school(Clashing);
    // A word alone after "sala" names a room: the folder of a listing is
    // the current one here, or comes after a blank room.
    const QStringList folder = arguments.isEmpty() ? QStringList() : QStringList{school.path()};
    if (arguments.isEmpty())
        QDir::setCurrent(school.path());
    const Run run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan(QStringList{"tabulo-plan", "sala"} + arguments + folder, o, e);
    });
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
}

// Shown first, nothing written; with --zapisz the plans are written there,
// the only command that writes into a working folder.
void PlanCommandsTest::zamien_showsThenWritesOnlyWhenTold()
{
    const SchoolFolder school(Clashing);
    const QStringList before = snapshot(school.path());
    const auto zamien = [&](const QStringList &words) {
        return Run([&](QTextStream &o, QTextStream &e) {
            return runTabuloPlan(QStringList{"tabulo-plan", "zamien"} + words + QStringList{school.path()}, o, e);
        });
    };

    // Matching ignores case, so LAB finds all three spellings, and each change is shown with the
    // class's old text.
    const Run shown = zamien({"--sala", "LAB", "Pracownia"});
    QCOMPARE(shown.code, 0);
    QCOMPARE(shown.out, QStringLiteral("1A, Środa, lekcja 1: „lab” → „Pracownia”\n"
                                       "2B, Środa, lekcja 1: „LAB” → „Pracownia”\n"
                                       "3C, Środa, lekcja 1: „lab” → „Pracownia”\n"
                                       "Nic nie zapisano (--zapisz zapisuje te zmiany).\n"));
    // Showing the changes leaves every file as it was.
    QCOMPARE(snapshot(school.path()), before);

    // --zapisz may come after --sala; the rooms listing afterwards shows lab replaced in every
    // class, sorted after 12.
    const Run written = zamien({"--sala", "--zapisz", "LAB", "Pracownia"});
    QCOMPARE(written.err, QString());
    QCOMPARE(written.code, 0);
    QVERIFY(written.out.endsWith("Zapisano klasy: 1A, 2B, 3C.\n"));
    const Run rooms([&](QTextStream &o, QTextStream &e) { return writeRoomWeek({}, school.path(), o, e); });
    QCOMPARE(rooms.out, QStringLiteral("7\n12\nPracownia\n"));
    // muzyka matches Muzyka too, and without --zapisz the closing line again says nothing was
    // saved.
    QCOMPARE(zamien({"--przedmiot", "muzyka", "Plastyka"}).out,
             QStringLiteral("3C, Poniedziałek, lekcja 3: „Muzyka” → „Plastyka”\n"
                            "Nic nie zapisano (--zapisz zapisuje te zmiany).\n"));
    // A room that no plan holds gives no change lines, only the no-change line.
    QCOMPARE(zamien({"--sala", "99", "100"}).out, QStringLiteral("Brak zmian.\n"));

    // Each refusal is a command-line error with code 2: no kind given, both kinds given, and a new
    // name of 24 characters against a limit of 20.
    const QList<std::pair<QStringList, QString>> refusals = {
        {{"12", "112"}, "zamien potrzebuje --sala albo --przedmiot"},
        {{"--sala", "--przedmiot", "12", "112"}, "zamien potrzebuje --sala albo --przedmiot"},
        {{"--sala", "12", "Pracownia chemiczna nr 2"}, "„Pracownia chemiczna nr 2” jest dłuższe niż 20 znaków"},
    };
    for (const auto &[words, error] : refusals) {
        const Run refused = zamien(words);
        QCOMPARE(refused.code, 2);
        QCOMPARE(refused.err, "tabulo-plan: " + error + ". Pomoc: tabulo-plan --help\n");
    }
}

void PlanCommandsTest::zamien_writesAllOrNamesEach_data()
{
    QTest::addColumn<QString>("readOnly"); // a class whose plan is read-only, or none
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    // Every change is still shown. Standard error names the read-only plan and then says none was
    // written, with code 3, and the snapshot check below expects the folder unchanged.
    QTest::newRow("a read-only plan: none written")
        << "2B" << QStringList{"--sala", "--zapisz", "lab", "Pracownia"}
        << "1A, Środa, lekcja 1: „lab” → „Pracownia”\n2B, Środa, lekcja 1: „LAB” → „Pracownia”\n"
           "3C, Środa, lekcja 1: „lab” → „Pracownia”\n"
        << "tabulo-plan: nie można zapisać PLAN/2B.dat: File access denied\n"
           "tabulo-plan: nic nie zapisano, bo nie każdy plan można zapisać\n"
        << 3;
    // The text is refused before anything is read, with code 2. Each character the plan file
    // cannot store is listed with its code point, the emoji as a single code point rather than two
    // UTF-16 halves.
    QTest::newRow("characters the plans cannot hold")
        << "" << QStringList{"--sala", "--zapisz", "12", "Зал😀"} << ""
        << "tabulo-plan: nowa nazwa ma znaki, których nie zapisze plik planu: З (U+0417), а (U+0430), л (U+043B), "
           "😀 (U+1F600). Pomoc: tabulo-plan --help\n"
        << 2;
    // This character is invisible, so it is listed by its code alone and not printed as itself.
    QTest::newRow("a direction mark, by its code")
        << "" << QStringList{"--przedmiot", "--zapisz", "Fizyka", "Fizyka\u202E"} << ""
        << "tabulo-plan: nowa nazwa ma znaki, których nie zapisze plik planu: U+202E. Pomoc: tabulo-plan --help\n"
        << 2;
    // An identical old and new text changes nothing and ends with code 0.
    QTest::newRow("the same text") << "" << QStringList{"--sala", "--zapisz", "12", "12"} << "Brak zmian.\n"
                                   << "" << 0;
    // Only 2B spells the room differently from the new text, so only 2B is written, and 1A being
    // read-only does not matter.
    QTest::newRow("the same text but for its case: no other plan written")
        << "1A" << QStringList{"--sala", "--zapisz", "lab", "lab"}
        << "2B, Środa, lekcja 1: „LAB” → „lab”\nZapisano klasy: 2B.\n"
        << "" << 0;
}

// A rename that cannot write every plan writes none where that is known
// beforehand, and never writes a text the plans cannot hold; with the same
// old and new text, only the cells spelled otherwise change.
void PlanCommandsTest::zamien_writesAllOrNamesEach()
{
    QFETCH(QString, readOnly);
    QFETCH(QStringList, words);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const SchoolFolder school(Clashing);
    if (!readOnly.isEmpty())
        makeFileReadOnly(school.planFile(readOnly));
    // Gives the plan its write permission back whether the test passes or fails, so the temporary
    // folder can be removed.
    const auto restore = qScopeGuard([&] {
        if (!readOnly.isEmpty())
            QFile::setPermissions(school.planFile(readOnly), permissions::ReadAll | QFileDevice::WriteOwner);
    });
    const QStringList before = snapshot(school.path());

    const Run run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan(QStringList{"tabulo-plan", "zamien"} + words + QStringList{school.path()}, o, e);
    });

    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
    // When nothing was saved, the whole folder must match its snapshot; otherwise 2B's Wednesday
    // room at lesson 1 must now read lab.
    if (!out.contains("Zapisano"))
        QCOMPARE(snapshot(school.path()), before);
    else
        QCOMPARE(TPlanRecord::fromBytes(school.current.readFile(school.planFile("2B"))).cell(roomColumn(2), 1),
                 QStringLiteral("lab"));
}

// wolne lists the rooms that some class uses but none uses at the given day and lesson.
void PlanCommandsTest::wolne_data()
{
    QTest::addColumn<SchoolPlans>("classes");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("code");
    // Room 12 is held twice on Monday's third lesson, lab on Wednesday's first.
    QTest::newRow("by day name") << Clashing << QStringList{"poniedziałek", "3"} << "lab\n"
                                 << "" << 0;
    QTest::newRow("by abbreviation") << Clashing << QStringList{"śr", "1"} << "7\n12\n"
                                     << "" << 0;
    // A day given by number, with lesson 13, where no class has a lesson, so every room in use is
    // free.
    QTest::newRow("by number, every room free") << Clashing << QStringList{"7", "13"} << "7\n12\nlab\n"
                                                << "" << 0;
    // Lessons without a room give no rooms at all, and the command still ends with code 0.
    QTest::newRow("no rooms at all") << SchoolPlans{.classes = {{"1A", {"0/1 Matematyka"}}}} << QStringList{"pon", "1"}
                                     << "Brak wolnych sal.\n"
                                     << "" << 0;
    // Room 5 is used only at Friday's second lesson, so it is free at the first; the skipped plan
    // still makes the code 3.
    QTest::newRow("unreadable file told and left out")
        << SchoolPlans{.classes = {{"1A", {"4/2 Historia@5"}}}, .unreadable = {"1B"}} << QStringList{"pt", "1"} << "5\n"
        << "tabulo-plan: pominięto PLAN/1B.dat: Read beyond end of file\n"
        << 3;
    QTest::newRow("unknown day") << Clashing << QStringList{"jutro", "1"} << ""
                                 << "tabulo-plan: nieznany dzień „jutro” (nazwa, skrót albo 1 do 7). "
                                    "Pomoc: tabulo-plan --help\n"
                                 << 2;
    // Lessons run from 1 to 13, so 14 is a command-line error with code 2.
    QTest::newRow("lesson out of range") << Clashing << QStringList{"pon", "14"} << ""
                                         << "tabulo-plan: nieznana lekcja „14” (1 do 13). Pomoc: tabulo-plan --help\n"
                                         << 2;
}

void PlanCommandsTest::wolne()
{
    QFETCH(SchoolPlans, classes);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    const SchoolFolder school(classes);
    const Run run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan(QStringList{"tabulo-plan", "wolne"} + arguments + QStringList{school.path()}, o, e);
    });
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, err);
    QCOMPARE(run.code, code);
}

void PlanCommandsTest::tsv_writesTheClassAsTheGridCopiesIt()
{
    const SchoolFolder school(Clashing);
    // 2B's lessons, with hours that hold a tab and quotes, and a subject with
    // a terminal's escape and bell.
    writeSchool(
        school.path(),
        {.classes = {{"2B", {"0/3 Fizyka@12", "2/1 Biologia@LAB", "4/2 Fi\x1b]0;x\x07z@12"}, {"8:00\t\"A\""}}}});

    const Run run([&](QTextStream &o, QTextStream &e) { return writeClassTsv("2B", school.path(), o, e); });

    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    // A line has 15 columns and so 14 tabs: column 0 holds the hours, then a subject and a room
    // for each day, so Wednesday uses columns 5 and 6.
    const QString emptyRow(TPlanRecord::Columns - 1, u'\t');
    // The hours cell is quoted because it holds a tab, and its quotes are doubled. The control
    // characters appear as their visible symbols, and Friday's cell starts after 9 tabs, at column
    // 9.
    QStringList lines = {"\"8:00\t\"\"A\"\"\"\t\t\t\t\tBiologia\tLAB" + QString(8, u'\t'),
                         QString(9, u'\t') + "Fi␛]0;x␇z\t12" + QString(4, u'\t'), "\tFizyka\t12" + QString(12, u'\t')};
    while (lines.size() < TPlanRecord::Rows)
        lines << emptyRow;
    QCOMPARE(run.out, lines.join(u'\n') + u'\n');
}

void PlanCommandsTest::tsv_failures_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("err");
    // A class with no plan file, reported with the plans folder's path.
    QTest::newRow("missing class") << "9Z"
                                   << "tabulo-plan: brak planu klasy 9Z w %1/PLAN\n";
    // A plan that is present but too short to read.
    QTest::newRow("unreadable class") << "1B"
                                      << "tabulo-plan: nie można odczytać planu klasy 1B: Read beyond end of file\n";
    // The copied 1A.dat makes ../1A a real file as seen from PLAN, yet it is refused as a missing
    // class, so no name leads out of the plans folder.
    QTest::newRow("outside the plans") << "../1A"
                                       << "tabulo-plan: brak planu klasy ../1A w %1/PLAN\n";
}

void PlanCommandsTest::tsv_failures()
{
    QFETCH(QString, className);
    QFETCH(QString, err);
    const SchoolFolder school({.classes = {{"1A", {"0/1 Matematyka@12"}}}, .unreadable = {"1B"}});
    QFile::copy(school.planFile("1A"), school.path("1A.dat"));
    const QStringList before = snapshot(school.path());

    const Run run([&](QTextStream &o, QTextStream &e) { return writeClassTsv(className, school.path(), o, e); });

    QCOMPARE(run.code, 3);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, withFolder(err, u"%1", school.path()));
    // Besides failing with code 3 and printing nothing, no command here leaves any file behind in
    // the school's folder.
    QCOMPARE(snapshot(school.path()), before); // no plan made for it
}

void PlanCommandsTest::pdf_pageEachInTheFolderPrintFont()
{
    const SchoolFolder school(Clashing);
    TFontRecord font;
    font.setFaceName(u"Liberation Serif");
    font.setPointSize(12);
    // The print font is written into the working folder's FONT folder, where the PDF command is
    // expected to take it from.
    school.writeFont(font.bytes());

    const Run run([&](QTextStream &o, QTextStream &e) { return writeSchoolPdf("plany.pdf", school.path(), o, e); });

    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, 0);
    const QByteArray pdf = school.current.readFile("plany.pdf");
    // One landscape page per class.
    QCOMPARE(pdfPageCount(pdf), Clashing.classes.size());
    QCOMPARE(pdfOrientations(pdf), QStringList(Clashing.classes.size(), "landscape"));
#ifndef Q_OS_WIN // Qt's offscreen platform on Windows writes text as outlines
    QVERIFY(pdf.contains("/BaseFont /LiberationSerif"));
#endif
}

void PlanCommandsTest::pdf_failures_data()
{
    QTest::addColumn<SchoolPlans>("classes");
    QTest::addColumn<QByteArray>("fontFile"); // empty: none
    QTest::addColumn<QString>("pdfPath");
    QTest::addColumn<QString>("err");
    // clang-format off
    QTest::newRow("no classes") << SchoolPlans() << QByteArray() << "plany.pdf"
                                << "tabulo-plan: brak planów klas w %1/PLAN\n";
    // A font file too short to read stops the PDF, and the message gives the font file's full
    // path.
    QTest::newRow("short font file") << Clashing << QByteArray("krótki") << "plany.pdf"
                                     << "tabulo-plan: nie można odczytać czcionki wydruku "
                                        "%1/FONT/font_wabiko_2007.dat: Read beyond end of file\n";
    // clang-format on
}

void PlanCommandsTest::pdf_failures()
{
    QFETCH(SchoolPlans, classes);
    QFETCH(QByteArray, fontFile);
    QFETCH(QString, pdfPath);
    QFETCH(QString, err);
    const SchoolFolder school(classes);
    if (!fontFile.isEmpty())
        school.writeFont(fontFile);

    const Run run([&](QTextStream &o, QTextStream &e) { return writeSchoolPdf(pdfPath, school.path(), o, e); });

    QCOMPARE(run.code, 3);
    QCOMPARE(run.err, withFolder(err, u"%1", school.path()));
    // After any of these failures no PDF is left at the path asked for.
    QVERIFY(!QFileInfo::exists(school.current.path(pdfPath)));
}

void PlanCommandsTest::fileStates_data()
{
    QTest::addColumn<PlanState>("state");
    QTest::addColumn<QString>("fileName"); // as listed on standard error
    QTest::addColumn<QString>("reason");   // empty: read
    QTest::addColumn<int>("sale");
    QTest::addColumn<int>("pdf");
    QTest::addColumn<int>("www");
    QTest::addColumn<QStringList>("classes"); // those on the pages
    const QStringList both = {"1A", "2B"};
    // The name as Qt decodes it, since that is the form in which the program lists it.
    const QString undecodable = QFile::decodeName(UndecodableName);
    // clang-format off
    QTest::newRow("read-only plan")          << PlanState::ReadOnly         << "4D.dat"    << ""                        << 1 << 0 << 0 << QStringList{"1A", "2B", "4D"};
    QTest::newRow("no read permission")      << PlanState::NoReadPermission << "4D.dat"    << "File access denied"      << 3 << 3 << 3 << both;
    QTest::newRow("folder at a plan's path") << PlanState::Folder           << "4D.dat"    << "File access denied"      << 3 << 3 << 3 << both;
    QTest::newRow("short plan")              << PlanState::Short            << "4D.dat"    << "Read beyond end of file" << 3 << 3 << 3 << both;
    QTest::newRow("FIFO")                    << PlanState::Fifo             << "4D.dat"    << "File access denied"      << 3 << 3 << 3 << both;
    QTest::newRow("undecodable name")        << PlanState::UndecodableName  << undecodable << "Invalid filename"        << 3 << 3 << 3 << both;
    // The level-only file raises no message and no page: sale still ends with 1, and pdf and www
    // with 0.
    QTest::newRow("incomplete class 1.dat")  << PlanState::LevelOnly        << "1.dat"     << ""                        << 1 << 0 << 0 << both;
    // clang-format on
}

// Each command on a school with one file in the state: the clashes among the
// plans read are found, each plan that cannot be read is named with the
// reason, and pdf and www write nothing then unless told to leave it out;
// the exit code is 0 or 1 only when every plan was read.
void PlanCommandsTest::fileStates()
{
    QFETCH(PlanState, state);
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    QFETCH(int, sale);
    QFETCH(int, pdf);
    QFETCH(int, www);
    QFETCH(QStringList, classes);
    const SchoolFolder school(TwoClashing);
    // States this platform cannot make are skipped with their reason.
    if (const QString unavailable = makePlanState(school, state); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    // Gives 4D and its folder back their write permission and removes the undecodable file by its
    // bytes, so the temporary folders can be removed.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(school.planFile("4D"), permissions::ReadAll | QFileDevice::WriteOwner);
#ifdef Q_OS_UNIX
        // Qt removes no file whose name it cannot decode.
        ::unlink(QFile::encodeName(planFolder(school.path()) + "/") + UndecodableName);
#endif
    });
    // The line naming the plan, with %1 left for its verb: pominięto where the plan is left out,
    // and nie można odczytać where a command refuses.
    const QString listed = "tabulo-plan: %1 PLAN/" + fileName + ": " + reason + "\n";
    const QString leftOut = reason.isEmpty() ? QString() : listed.arg("pominięto");
    // pdf and www refuse with the plan's line followed by Refused; when every plan is read, all
    // three texts stay empty.
    const QString refused = reason.isEmpty() ? QString() : listed.arg("nie można odczytać") + Refused;
    // The index and the classes' pages; the rooms' follow the classes read.
    const auto pages = [&] {
        return QDir(school.current.path("strony"))
            .entryList({"*.html"}, QDir::Files)
            .filter(QRegularExpression("^(?!sala-)"));
    };

    const Run clashes([&](QTextStream &o, QTextStream &e) { return listRoomClashes(school.path(), o, e); });
    QCOMPARE(clashes.out, TwoClashingLine);
    QCOMPARE(clashes.err, leftOut);
    QCOMPARE(clashes.code, sale);

    const Run document(
        [&](QTextStream &o, QTextStream &e) { return writeSchoolPdf("plany.pdf", school.path(), o, e); });
    QCOMPARE(document.err, refused);
    QCOMPARE(document.code, pdf);
    // On success the PDF must hold one page per class on the pages; when refused, no pages.
    QCOMPARE(pdfPageCount(school.current.readFile("plany.pdf")), pdf == 0 ? classes.size() : 0);

    // writeSchoolPages writes nothing to standard output, so it gets only the error stream.
    const Run site([&](QTextStream &, QTextStream &e) { return writeSchoolPages("strony", school.path(), e); });
    QCOMPARE(site.err, refused);
    QCOMPARE(site.code, www);
    QCOMPARE(pages(), www == 0 ? pagesOf(classes) : QStringList());
    if (reason.isEmpty())
        return;

    // Left out when the command line says so: the rest written, the code 3.
    for (const QString &command : QStringList{"pdf", "www"}) {
        const Run run([&](QTextStream &o, QTextStream &e) {
            return runTabuloPlan({"tabulo-plan", "--pomin-nieczytelne", command,
                                  command == "pdf" ? "plany.pdf" : "strony", school.path()},
                                 o, e);
        });
        QCOMPARE(run.err, leftOut);
        QCOMPARE(run.code, 3);
    }
    QCOMPARE(pdfPageCount(school.current.readFile("plany.pdf")), classes.size());
    QCOMPARE(pages(), pagesOf(classes));
}

namespace {

// Where "tabulo-plan pdf" is told to write.
enum class Output { StandardOutput, Fifo, DevFull, File, Folder, NoFolder, FileForFolder };

} // namespace

Q_DECLARE_METATYPE(Output)

void PlanCommandsTest::outputs_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    // clang-format off
    QTest::newRow("standard output")   << Output::StandardOutput << "-"              << 0 << "";
    QTest::newRow("FIFO")              << Output::Fifo           << "wynik.pdf"      << 0 << "";
    QTest::newRow("/dev/full")         << Output::DevFull        << "/dev/full"      << 3
                                       << "tabulo-plan: nie można zapisać /dev/full: Disk full\n";
    QTest::newRow("file, replaced")    << Output::File           << "wynik.pdf"      << 0 << "";
    QTest::newRow("folder")            << Output::Folder         << "wynik.pdf"      << 3
                                       << "tabulo-plan: nie można zapisać wynik.pdf: to folder, nie plik\n";
    QTest::newRow("missing folder")    << Output::NoFolder       << "brak/wynik.pdf" << 3
                                       << "tabulo-plan: nie można zapisać brak/wynik.pdf: brak folderu brak\n";
    QTest::newRow("file for a folder") << Output::FileForFolder  << "plik/wynik.pdf" << 3
                                       << "tabulo-plan: nie można zapisać plik/wynik.pdf: plik nie jest folderem\n";
    // clang-format on
}

// The PDF goes where it is told, whole, and replaces only a file: a stream
// is written into and stays what it is.
void PlanCommandsTest::outputs()
{
    QFETCH(Output, output);
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(QString, err);
    const SchoolFolder school(Clashing);
    switch (output) {
    case Output::Fifo:
#ifdef Q_OS_UNIX
        // The FIFO is made under the relative name in the current folder, where the program
        // resolves the path given to it.
        QCOMPARE(::mkfifo("wynik.pdf", 0600), 0);
        break;
#else
        QSKIP("Windows has no FIFOs.");
#endif
    case Output::DevFull:
#ifdef Q_OS_UNIX
        // A run without root privileges could not replace the device anyway, so the later check
        // that it is still a device would prove nothing.
        if (::geteuid() != 0)
            QSKIP("Only the administrator could put a file in /dev/full's place.");
        if (!isCharacterDevice(path))
            QSKIP("This system has no /dev/full.");
        break;
#else
        QSKIP("Windows has no /dev/full.");
#endif
    case Output::File:
        // Existing content, expected to be replaced by the whole PDF.
        school.current.writeFile(path, "dawny");
        break;
    case Output::Folder:
        QDir().mkpath(path);
        break;
    case Output::FileForFolder:
        // A regular file named plik, so that plik/wynik.pdf has no folder to go into.
        school.current.writeFile("plik", "zwykły plik");
        break;
    case Output::StandardOutput:
    case Output::NoFolder:
        break;
    }

#ifdef Q_OS_UNIX
    std::optional<FifoReader> reader;
    // The reader is made before the run, so the program's open for writing finds a reading end.
    if (output == Output::Fifo)
        reader.emplace(path);
#endif
    const BinaryRun run([&](QTextStream &o, QTextStream &e) {
        return runTabuloPlan({"tabulo-plan", "pdf", path, school.path()}, o, e);
    });

    // The messages name paths, which the program shows in the platform's separators.
    QCOMPARE(run.err, QDir::toNativeSeparators(err));
    QCOMPARE(run.code, code);
    QByteArray pdf;
    switch (output) {
    case Output::StandardOutput:
        pdf = run.out;
        break;
    case Output::Fifo:
#ifdef Q_OS_UNIX
        // The path must still be a FIFO after the run, not turned into a regular file, and the PDF
        // is the bytes the reader took from it.
        QVERIFY(isFifo(path));
        pdf = reader->received();
#endif
        break;
    case Output::DevFull:
#ifdef Q_OS_UNIX
        QVERIFY(isCharacterDevice(path));
#endif
        break;
    case Output::File:
        pdf = school.current.readFile(path);
        break;
    case Output::Folder:
        QVERIFY(QFileInfo(path).isDir());
        break;
    case Output::NoFolder:
    case Output::FileForFolder:
        QVERIFY(!QFileInfo::exists(path));
        break;
    }
    // A PDF counts as whole when it starts with the header, ends with the end-of-file marker and
    // holds one page per class.
    if (code == 0) {
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdfPageCount(pdf), Clashing.classes.size());
    }
    // Any destination other than the dash leaves standard output empty.
    if (output != Output::StandardOutput)
        QCOMPARE(run.out, QByteArray());
}

void PlanCommandsTest::www_siteFolder_data()
{
    QTest::addColumn<SchoolPlans>("classes");
    QTest::addColumn<SiteFolder>("before");     // at "strony"
    QTest::addColumn<QStringList>("arguments"); // %1: the working folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    const SchoolPlans school = {.classes = SiteClasses};
    // clang-format off
    QTest::newRow("into the working folder")
        << school << SiteFolder::Missing << QStringList{"www", "%1", "%1"} << 3
        << "tabulo-plan: nie można zapisać stron w %1: to folder roboczy programu (jest w nim PLAN)\n";
    // Files the program did not write block the site, all of them are named, and the message names
    // the option that allows it.
    QTest::newRow("beside another's files")
        << school << SiteFolder::ForeignFiles << QStringList{"www", "strony", "%1"} << 3
        << "tabulo-plan: nic nie zapisano, bo w folderze strony są pliki, których nie zapisał Tabulo: 2B.html, "
           "notatki.txt (--do-niepustego zapisuje tam strony mimo to)\n";
    // With the option the pages are written beside the other files, with code 0.
    QTest::newRow("beside another's files, allowed")
        << school << SiteFolder::ForeignFiles << QStringList{"www", "--do-niepustego", "strony", "%1"} << 0
        << "";
    QTest::newRow("no classes")
        << SchoolPlans() << SiteFolder::Missing << QStringList{"www", "strony", "%1"} << 3
        << "tabulo-plan: brak planów klas w %1/PLAN\n";
    // clang-format on
}

// How the command line tells a refusal of the site's folder (the rules are
// the core's): the exit code and a line naming the folder, with the option
// that writes beside another's files; and that a site needs classes.
void PlanCommandsTest::www_siteFolder()
{
    QFETCH(SchoolPlans, classes);
    QFETCH(SiteFolder, before);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, err);
    const SchoolFolder school(classes);
    makeSiteFolder(school.current.path("strony"), before);
    const QStringList working = snapshot(school.path());
    const QStringList site = snapshot(school.current.path("strony"));
    // Paths are put into the arguments here, and into the expected error through withFolder.
    arguments.replaceInStrings("%1", school.path());

    const Run run(
        [&](QTextStream &o, QTextStream &e) { return runTabuloPlan(QStringList{"tabulo-plan"} + arguments, o, e); });

    QCOMPARE(run.err, withFolder(err, u"%1", school.path()));
    QCOMPARE(run.code, code);
    // The working folder never changes. index.html exists only on success, a refusal leaves the
    // site's folder exactly as it was, and the other file survives in every case.
    QCOMPARE(snapshot(school.path()), working);
    QCOMPARE(QFileInfo::exists("strony/index.html"), code == 0);
    if (code != 0)
        QCOMPARE(snapshot(school.current.path("strony")), site);
    if (before == SiteFolder::ForeignFiles)
        QCOMPARE(school.current.readFile("strony/notatki.txt"), "własne");
}

void PlanCommandsTest::www_writesThePages()
{
    const SchoolFolder school(Clashing);
    const Run run([&](QTextStream &, QTextStream &e) { return writeSchoolPages("strony", school.path(), e); });
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, 0);
    // Hidden entries are listed too, so the site's own marker file is checked along with the pages
    // and the style sheet.
    QCOMPARE(QDir(school.current.path("strony")).entryList(QDir::Files | QDir::Hidden),
             QStringList({".tabulo-strony", "1A.html", "2B.html", "3C.html", "index.html", "sala-12.html",
                          "sala-7.html", "sala-lab.html", "styl.css"}));
}

void PlanCommandsTest::noCommandWritesIntoTheWorkingFolder()
{
    const SchoolFolder school(Clashing);
    // A default font record is written so that pdf finds a print font to read.
    school.writeFont(TFontRecord().bytes());
    // Each command runs with the working folder as the current one, so any relative write would
    // land among the plans.
    QDir::setCurrent(school.path()); // the default working folder
    const QStringList before = snapshot(school.path());

    for (const QStringList &command :
         {QStringList{"sale"},
          {"godziny"},
          {"sala"},
          {"sala", "12"},
          {"wolne", "śr", "3"},
          {"ics", "1A", school.current.path("1A.ics"), "--od", "2026-09-01", "--do", "2027-06-25"},
          {"zamien", "--sala", "12", "112"},
          {"tsv", "1A"},
          {"tsv", "4D"},
          {"pdf", school.current.path("plany.pdf")},
          {"www", school.current.path("strony")}}) {
        const Run run(
            [&](QTextStream &o, QTextStream &e) { return runTabuloPlan(QStringList{"tabulo-plan"} + command, o, e); });
        // Code 2 would mean the command line was refused, so the command would never have run and
        // the snapshot would prove nothing.
        QVERIFY2(run.code != 2, qPrintable(run.err));
    }
    // zamien without --zapisz and tsv of the missing 4D leave the folder unchanged too, and the
    // files asked for appear only under current.
    QCOMPARE(snapshot(school.path()), before);
    QVERIFY(QFileInfo::exists(school.current.path("plany.pdf")));
    QVERIFY(QFileInfo::exists(school.current.path("strony/index.html")));
}

void PlanCommandsTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out"); // its start
    QTest::addColumn<QString>("err");
    const QString help = " Pomoc: tabulo-plan --help\n";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Użycie: tabulo-plan [opcje] polecenie"
                          << "";
    // -h still prints help when a command follows it.
    QTest::newRow("help, short") << QStringList{"-h", "sale"} << 0 << "Użycie:"
                                 << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tabulo-plan "
                             << "";
    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "tabulo-plan: brak polecenia." + help;
    QTest::newRow("unknown command") << QStringList{"sal"} << 2 << ""
                                     << "tabulo-plan: nieznane polecenie „sal”." + help;
    QTest::newRow("unknown option") << QStringList{"sale", "--cicho"} << 2 << ""
                                    << "tabulo-plan: nieznana opcja --cicho." + help;
    QTest::newRow("argument missing") << QStringList{"pdf"} << 2 << ""
                                      << "tabulo-plan: użycie: tabulo-plan pdf PLIK.pdf [FOLDER]." + help;
    QTest::newRow("too many") << QStringList{"sale", "a", "b"} << 2 << ""
                              << "tabulo-plan: użycie: tabulo-plan sale [FOLDER]." + help;
    // sala takes at most a room and a folder, so a third argument is too many.
    QTest::newRow("too many after an optional one") << QStringList{"sala", "12", "a", "b"} << 2 << ""
                                                    << "tabulo-plan: użycie: tabulo-plan sala [SALA] [FOLDER]." + help;
    QTest::newRow("calendar without its days")
        << QStringList{"ics", "1A", "-", "--od", "2026-09-01"} << 2 << ""
        << "tabulo-plan: ics potrzebuje dat --od RRRR-MM-DD i --do RRRR-MM-DD." + help;
    QTest::newRow("calendar ending before it begins")
        << QStringList{"ics", "1A", "-", "--od", "2026-09-01", "--do", "2026-06-26"} << 2 << ""
        << "tabulo-plan: data --od jest późniejsza niż --do." + help;
    // An option that belongs to another command is refused by name, with code 2.
    QTest::newRow("days for another command") << QStringList{"sale", "--od", "2026-09-01"} << 2 << ""
                                              << "tabulo-plan: opcja --od nie dotyczy polecenia sale." + help;
    QTest::newRow("option of another command")
        << QStringList{"pdf", "--do-niepustego", "plany.pdf"} << 2 << ""
        << "tabulo-plan: opcja --do-niepustego nie dotyczy polecenia pdf." + help;
    QTest::newRow("working folder given") << QStringList{"sale", "%1"} << 1 << "Poniedziałek, lekcja 3"
                                          << "";
    // Without a folder, tsv reads the current one, which has no PLAN, so it fails with code 3
    // naming that folder.
    QTest::newRow("the current one by default") << QStringList{"tsv", "1A"} << 3 << ""
                                                << "tabulo-plan: brak folderu planów %2/PLAN\n";
}

void PlanCommandsTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const SchoolFolder school(Clashing);
    arguments.replaceInStrings("%1", school.path());

    const Run run(
        [&](QTextStream &o, QTextStream &e) { return runTabuloPlan(QStringList{"tabulo-plan"} + arguments, o, e); });

    QCOMPARE(run.err, withFolder(err, u"%2", school.current.path()));
    // Only the start of standard output is compared, since help and listings go on further.
    QCOMPARE(run.out.left(out.size()), out);
    QCOMPARE(run.code, code);
}

void PlanCommandsTest::program_exitCodeAndOutput()
{
    const SchoolFolder school(Clashing);
    QProcess program;
    // TABULO_PLAN is the built program's path, and the exit code of a real process must show the
    // clashes, as 1.
    program.start(TABULO_PLAN, {"sale", school.path()});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // A Windows console program ends its lines with CR LF.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).replace("\r\n", "\n"),
             "Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n"
             "Środa, lekcja 1, sala lab: 1A (Chemia), 2B (Biologia), 3C (Religia)\n");

    program.start(TABULO_PLAN, {"--version"});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).replace("\r\n", "\n"),
             "tabulo-plan " TABULO_VERSION "\n");
}

// Through the real standard output: the PDF's bytes as they are, and a
// failing write told, never taken for success.
void PlanCommandsTest::program_pdfToStandardOutput()
{
    const SchoolFolder school(Clashing);
    QProcess program;
    program.start(TABULO_PLAN, {"pdf", "-", school.path()});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    const QByteArray pdf = program.readAllStandardOutput();
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPageCount(pdf), Clashing.classes.size());
    // Byte for byte as into a file, where text mode would add CRs.
    program.start(TABULO_PLAN, {"pdf", school.current.path("plany.pdf"), school.path()});
    QVERIFY(program.waitForFinished());
    // The same size as the file written by pdf, which shows that standard output passed the bytes
    // through unchanged.
    QCOMPARE(pdf.size(), school.current.readFile("plany.pdf").size());

#ifdef Q_OS_UNIX
    if (!isCharacterDevice("/dev/full"))
        QSKIP("This system has no /dev/full.");
    // /dev/full accepts the open and fails every write, so the program has to report it with code
    // 3 rather than succeed.
    program.setStandardOutputFile("/dev/full");
    program.start(TABULO_PLAN, {"pdf", "-", school.path()});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 3);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "tabulo-plan: nie można zapisać na standardowe wyjście: Disk full\n");
    // Writing to standard output must leave the device as it was.
    QVERIFY(isCharacterDevice("/dev/full"));
#endif
}

namespace {

// How the program's standard output fails.
enum class FailingOutput { DevFull, Closed };

} // namespace

Q_DECLARE_METATYPE(FailingOutput)

void PlanCommandsTest::program_failingStandardOutput_data()
{
    QTest::addColumn<FailingOutput>("output");
    QTest::addColumn<QStringList>("arguments"); // the working folder follows
    QTest::addColumn<int>("code");              // of a run whose output fails
    const QList<std::pair<const char *, QStringList>> commands = {
        {"sale", {"sale"}},
        {"godziny", {"godziny"}},
        {"sala, the rooms", {"sala", ""}},
        {"sala, a room", {"sala", "12"}},
        {"wolne", {"wolne", "pn", "3"}},
        {"tsv", {"tsv", "1A"}},
        {"zamien, shown", {"zamien", "--sala", "lab", "Pracownia"}},
        {"zamien --zapisz", {"zamien", "--sala", "--zapisz", "lab", "Pracownia"}},
        {"pdf -", {"pdf", "-"}},
        {"ics -", {"ics", "--od", "2024-09-02", "--do", "2024-09-08", "1A", "-"}},
        {"--help", {"--help"}},
    };
    for (const auto &[name, arguments] : commands) {
        // Every command gets two rows: an output whose writes fail and an output closed before the
        // program starts.
        QTest::addRow("%s, /dev/full", name) << FailingOutput::DevFull << arguments << 3;
        QTest::addRow("%s, closed", name) << FailingOutput::Closed << arguments << 3;
    }
    // Nothing goes to standard output: its state does not matter.
    QTest::newRow("www, closed") << FailingOutput::Closed << QStringList{"www", "strony"} << 0;
}

// Whatever a command writes to standard output, a write that does not reach
// it is told, with the reason, and never taken for success; a rename whose
// changes could not be shown writes nothing.
void PlanCommandsTest::program_failingStandardOutput()
{
    QFETCH(FailingOutput, output);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
#ifdef Q_OS_UNIX
    const SchoolFolder school(Clashing);
    const QStringList before = snapshot(school.path());
    QProcess program;
    program.setWorkingDirectory(school.current.path());
    QString reason;
    if (output == FailingOutput::DevFull) {
        if (!isCharacterDevice("/dev/full"))
            QSKIP("This system has no /dev/full.");
        program.setStandardOutputFile("/dev/full");
        reason = "Disk full";
    } else {
        // Runs in the child before the program starts, so the program begins with no standard
        // output at all.
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        reason = "jest zamknięte";
    }

    program.start(TABULO_PLAN, arguments + QStringList{school.path()});

    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), code);
    // ics names the lessons without hours first.
    const QStringList err = QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    if (code == 0)
        QCOMPARE(err, QStringList());
    else
        QCOMPARE(err.value(err.size() - 1), "tabulo-plan: nie można zapisać na standardowe wyjście: " + reason);
    // The failed output is reported at most once, however many writes failed.
    QVERIFY(err.filter("standardowe wyjście").size() <= 1);
    // zamien --zapisz included, a command whose changes could not be shown leaves the plans
    // untouched.
    QCOMPARE(snapshot(school.path()), before);
#else
    Q_UNUSED(output);
    Q_UNUSED(arguments);
    Q_UNUSED(code);
    QSKIP("Windows has no /dev/full, and its standard output is closed otherwise.");
#endif
}

// A user who may only read the school finds its clashes and publishes it;
// with a plan that user may not read, sale says so and www writes nothing.
void PlanCommandsTest::program_asUserWithoutWritePermission()
{
    const UnprivilegedRunner program(TABULO_PLAN);
    if (!program.unavailable().isEmpty())
        QSKIP(qPrintable(program.unavailable()));
    using namespace permissions;
    const SchoolFolder school(Clashing);
    QTemporaryDir output;
    // Sets every plan to the bits given and leaves the plans folder and the working folder
    // readable and enterable only, so the other user can change nothing there.
    const auto readOnly = [&](Bits plans) {
        for (const QString &name : classNames(Clashing.classes))
            QFile::setPermissions(school.planFile(name), plans);
        QFile::setPermissions(planFolder(school.path()), ReadAll | EnterAll);
        QFile::setPermissions(school.path(), ReadAll | EnterAll);
    };
    // The folders get their owner's write permission back whatever happens, so the temporary
    // folders can be removed.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(school.path(), ReadAll | EnterAll | QFileDevice::WriteOwner);
        QFile::setPermissions(planFolder(school.path()), ReadAll | EnterAll | QFileDevice::WriteOwner);
    });
    readOnly(ReadAll);
    // The site's parent folder is writable by all, so the other user can make the site there.
    QFile::setPermissions(output.path(), ReadAll | EnterAll | WriteAll);
    const QString site = output.filePath("strony");
    const auto run = [&](const QStringList &arguments) {
        QProcess process;
        program.start(process, arguments);
        process.waitForFinished();
        return std::tuple{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                          QString::fromUtf8(process.readAllStandardError())};
    };

    const auto [saleCode, saleOut, saleErr] = run({"sale", school.path()});
    QCOMPARE(saleErr, QString());
    QCOMPARE(saleOut, "Poniedziałek, lekcja 3, sala 12: 1A (Matematyka), 2B (Fizyka)\n"
                      "Środa, lekcja 1, sala lab: 1A (Chemia), 2B (Biologia), 3C (Religia)\n");
    QCOMPARE(saleCode, 1);
    const auto [wwwCode, wwwOut, wwwErr] = run({"www", site, school.path()});
    QCOMPARE(wwwErr, QString());
    QCOMPARE(wwwCode, 0);
    // Class pages and room pages together, sorted to match the folder listing.
    QStringList expected = pagesOf(classNames(Clashing.classes)) + ClashingRoomPages;
    expected.sort();
    QCOMPARE(QDir(site).entryList({"*.html"}, QDir::Files), expected);
    const QStringList published = snapshot(site);

    // Once 2B cannot be read, sale reports it and loses room 12's clash, leaving only lab's, and
    // ends with code 3.
    QFile::setPermissions(school.planFile("2B"), {});
    const auto [unreadCode, unreadOut, unreadErr] = run({"sale", school.path()});
    QCOMPARE(unreadErr, "tabulo-plan: pominięto PLAN/2B.dat: File access denied\n");
    QCOMPARE(unreadOut, "Środa, lekcja 1, sala lab: 1A (Chemia), 3C (Religia)\n");
    QCOMPARE(unreadCode, 3);
    const auto [refusedCode, refusedOut, refusedErr] = run({"www", site, school.path()});
    QCOMPARE(refusedErr, "tabulo-plan: nie można odczytać PLAN/2B.dat: File access denied\n" + Refused);
    QCOMPARE(refusedCode, 3);
    // The refused www leaves the published site exactly as it was.
    QCOMPARE(snapshot(site), published);
}

QTEST_MAIN(PlanCommandsTest)
#include "tst_plan_commands.moc"
