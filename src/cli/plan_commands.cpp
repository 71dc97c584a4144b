/*
 * Implements the tabulo-plan commands and the runner that picks one from the command line.
 * runTabuloPlan parses the options, finds the command in the table by its first word, checks that
 * each option set belongs to that command and that the word count fits, then splits the command's
 * arguments from the trailing folder and calls the command's run. The command bodies run inside
 * guarded, so a Failure thrown from schoolOf, readWorkingFolder, requireClasses, fileStep, classOf
 * or writeOutput becomes one line on err and its exit code. Errors in the arguments themselves are
 * found before anything is read and go through usageError with exit code ExitUsage.
 */
#include "cli/plan_commands.h"

#include "core/print/print_font.h"
#include "core/print/school_pdf.h"
#include "core/school/class_calendar.h"
#include "core/school/free_rooms.h"
#include "core/school/room_clashes.h"
#include "core/school/room_weeks.h"
#include "core/school/school_rename.h"
#include "core/school/school_texts.h"
#include "core/school/subject_hours.h"
#include "core/school/week_days.h"
#include "core/shared/io_error.h"
#include "core/shared/output_file.h"
#include "core/timetable/cell_block_text.h"
#include "core/web/school_site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <functional>

namespace {

// Prefixes every line written to err, and appears in the version line and the usage hints.
const QString Program = QStringLiteral("tabulo-plan");

// Printed verbatim by --help and not built from commands() or the parser, so a command or option
// added there must also be described here.
const char HelpText[] = R"(Użycie: tabulo-plan [opcje] polecenie [argument] [FOLDER]

Plany lekcji wszystkich klas szkoły z folderu roboczego programu Tabulo:
FOLDER (domyślnie bieżący) z podfolderem PLAN z planami klas i FONT
z czcionką wydruku. Program niczego w nim nie zmienia.

Polecenia:
  sale [FOLDER]           wypisuje kolizje sal: salę zajętą na tej samej
                          lekcji przez kilka klas
  pdf PLIK.pdf [FOLDER]   zapisuje plany wszystkich klas do pliku PDF,
                          każdą klasę na osobnej stronie A4; „-” zamiast
                          nazwy pliku: na standardowe wyjście
  www KATALOG [FOLDER]    zapisuje plany jako strony WWW w katalogu
                          (index.html, strona każdej klasy i sali, styl.css
                          i ich spis .tabulo-strony); usuwa strony klas
                          i sal, których już nie ma, innych plików nie
                          zmienia; z --od i --do dołącza kalendarze klas
  ics KLASA PLIK.ics --od RRRR-MM-DD --do RRRR-MM-DD [FOLDER]
                          zapisuje lekcje klasy jako plik kalendarza
                          (iCalendar): co tydzień między tymi dniami,
                          o godzinach z kolumny godzin, czasu polskiego;
                          „-” zamiast nazwy pliku: na standardowe wyjście;
                          lekcje o nieczytelnych godzinach pomija i je wymienia
  zamien --sala|--przedmiot STARY NOWY [FOLDER]
                          pokazuje komórki wszystkich klas, w których sala
                          albo przedmiot STARY (bez względu na wielkość
                          liter i odstępy na końcach) zmieni się na NOWY;
                          z --zapisz zapisuje te plany w FOLDER, pomijając
                          i wymieniając plany zmienione w międzyczasie
  tsv KLASA [FOLDER]      wypisuje plan klasy (np. 1A) tak, jak kopiuje
                          go siatka: wiersz na lekcję, pola rozdzielone
                          tabulatorami
  sala [SALA] [FOLDER]    wypisuje tydzień sali (np. 12): wiersz na lekcję,
                          kolumna na dzień, w polu klasa i przedmiot,
                          pola rozdzielone tabulatorami; bez nazwy sali
                          (albo z pustą: "") wypisuje wszystkie sale
  wolne DZIEŃ LEKCJA [FOLDER]
                          wypisuje sale, których żadna klasa nie zajmuje
                          na tej lekcji (1 do 13) tego dnia (nazwa,
                          skrót, np. śr, albo numer 1 do 7)
  godziny [FOLDER]        wypisuje liczbę lekcji każdego przedmiotu
                          w tygodniu w każdej klasie i ich sumę, pola
                          rozdzielone tabulatorami (do arkusza)

Opcje:
  -h, --help              wyświetla tę pomoc
  -v, --version           wyświetla wersję programu
  --pomin-nieczytelne     pdf, www: zapisuje pozostałe klasy, gdy planu
                          którejś nie można odczytać; bez tej opcji
                          nic wtedy nie zapisuje
  --zapisz                zamien: zapisuje zmiany (jedyne polecenie, które
                          zapisuje w folderze roboczym)
  --do-niepustego         www: zapisuje strony także w katalogu z plikami,
                          których nie zapisał Tabulo; pliki o nazwach
                          stron zastępuje, pozostałych nie zmienia

Plik PDF zastępuje tylko zwykły plik; do urządzenia znakowego albo potoku
(FIFO) zapisuje, niczego nie zastępując. Stron nie zapisuje w folderze
roboczym (z PLAN albo Admini).

Kod wyjścia: 0, gdy wykonano i odczytano wszystkie plany (sale: brak
kolizji), 1, gdy są kolizje sal, 2 przy błędnym wywołaniu, 3, gdy planu
którejś klasy nie można odczytać (sale wypisuje wtedy kolizje pozostałych
klas, a z --pomin-nieczytelne pdf i www zapisują pozostałe) albo przy
błędzie folderu lub pliku.
)";

// What ends a command, with its exit code and the line that tells why.
struct Failure {
    // The exit code that guarded returns for this failure.
    int code;
    QString message;
};

// Writes "tabulo-plan: message" and ends it with Qt::endl, which flushes err, so the line is out
// before anything written later; returns the failure's code.
int failed(QTextStream &err, const Failure &failure)
{
    err << Program << ": " << failure.message << Qt::endl;
    return failure.code;
}

// Only Failure is caught here; any other exception thrown by the command, including an IoError not
// wrapped by fileStep, passes through to the caller.
int guarded(QTextStream &err, const std::function<int()> &command)
{
    try {
        return command();
    } catch (const Failure &failure) {
        return failed(err, failure);
    }
}

// Runs a step on files; its IoError ends the command, told as `what` failing.
void fileStep(const QString &what, const std::function<void()> &step)
{
    try {
        step();
    } catch (const IoError &error) {
        // For example, what "nie można zapisać plan.pdf" and an IoError message M give the line
        // "tabulo-plan: nie można zapisać plan.pdf: M" and exit code ExitFiles.
        throw Failure{ExitFiles, what + ": " + error.message()};
    }
}

QString shownPath(const QString &path)
{
    // Paths in messages use the platform's separators, so on Windows "a/b.pdf" is shown as
    // "a\b.pdf".
    return QDir::toNativeSeparators(path);
}

QString plansFolder(const QString &folder)
{
    // A relative folder such as the default "." resolves against the current directory, so
    // messages name an absolute PLAN path.
    return QDir(folder).absoluteFilePath(QStringLiteral("PLAN"));
}

// The school of the working folder, which must have its plan folder.
School schoolOf(const QString &folder)
{
    // Both checks run before readSchool, so a missing or unreadable plan folder ends the command
    // with a message naming that folder.
    const QFileInfo plans(plansFolder(folder));
    if (!plans.isDir())
        throw Failure{ExitFiles, "brak folderu planów " + shownPath(plans.filePath())};
    if (!plans.isReadable())
        throw Failure{ExitFiles, "nie można odczytać folderu planów " + shownPath(plans.filePath())};
    return readSchool(folder);
}

// What a command does with the plans that cannot be read: leaves them out,
// or writes nothing.
enum class Unreadable { LeftOut, Refused };

// The school, each plan file that cannot be read told on `err`.
School readWorkingFolder(const QString &folder, QTextStream &err, Unreadable unreadable)
{
    // Every unreadable file is named on err first, in both modes, so the user sees all of them
    // before a Refused command stops.
    School school = schoolOf(folder);
    // The same report reads "pominięto" when the command goes on without those classes, and "nie
    // można odczytać" when it will refuse.
    const QString told = unreadable == Unreadable::LeftOut ? QStringLiteral("pominięto")
                                                           : QStringLiteral("nie można odczytać");
    for (const UnreadableFile &file : std::as_const(school.unreadable))
        err << Program << ": " << told << " PLAN/" << file.fileName << ": " << file.message << Qt::endl;
    // In Refused mode, a single unreadable plan ends the command with ExitFiles before anything is
    // written.
    if (unreadable == Unreadable::Refused && !school.unreadable.isEmpty())
        throw Failure{ExitFiles, QStringLiteral("nic nie zapisano, bo nie wszystkie plany można odczytać "
                                                "(--pomin-nieczytelne pomija te klasy)")};
    return school;
}

Unreadable unreadableFor(const PlanOptions &options)
{
    // The --pomin-nieczytelne flag picks LeftOut; without it, writing commands refuse.
    return options.leaveOutUnreadable ? Unreadable::LeftOut : Unreadable::Refused;
}

// A command that writes needs classes: an empty page or site is no output.
void requireClasses(const School &school, const QString &folder)
{
    // Without this check, a PLAN folder with no readable class would still produce a PDF or site
    // with no classes; here it ends with ExitFiles instead.
    if (school.classes.isEmpty())
        throw Failure{ExitFiles, "brak planów klas w " + shownPath(plansFolder(folder))};
}

// Done: 0 only when every plan was read.
int doneCode(const School &school)
{
    // A command that finished but left classes out still reports ExitFiles, so scripts can tell a
    // partial result from a full one.
    return school.unreadable.isEmpty() ? ExitDone : ExitFiles;
}

// The first names and how many more, for one line.
QString someNames(const QStringList &names)
{
    // With seven names a to g, this gives "a, b, c, d, e i 2 innych"; with five or fewer, all of
    // them are shown with no suffix.
    const qsizetype shown = 5;
    QString text = names.first(std::min(names.size(), shown)).join(QStringLiteral(", "));
    if (names.size() > shown)
        text += QStringLiteral(" i %1 innych").arg(names.size() - shown);
    return text;
}

QString clashLine(const RoomClash &clash)
{
    // Builds the day name, the lesson number, the room with its word, then the classes using it,
    // joined as "%1, lekcja %2, %3: %4".
    return QStringLiteral("%1, lekcja %2, %3: %4")
        .arg(dayName(clash.day), QString::number(clash.lesson), roomWithWord(clash.room, u"sala"),
             roomUsesText(clash.uses));
}

// One entry of the command table. runTabuloPlan checks the word count against arguments and
// optional before it calls run, so run may index the required arguments directly.
struct Command {
    QString name;
    QStringList arguments; // those it needs, by the names the help gives them
    QStringList optional;  // those it may be given after them
    QStringList options;   // the long options it takes
    std::function<int(const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
                      QTextStream &err)>
        run;
};

// The long option names are shared by the parser, the per-command option lists and the check in
// runTabuloPlan; a new option needs all three.
const QString LeaveOutUnreadable = QStringLiteral("pomin-nieczytelne");
const QString BesideForeignFiles = QStringLiteral("do-niepustego");
const QString FirstDay = QStringLiteral("od");
const QString LastDay = QStringLiteral("do");
const QString RoomText = QStringLiteral("sala");
const QString SubjectText = QStringLiteral("przedmiot");
const QString WriteChanges = QStringLiteral("zapisz");

const QList<Command> &commands()
{
    // Looked up by exact name, first match. sala uses arguments.value(0) because its room is
    // optional; an absent room becomes an empty string, which writeRoomWeek treats as a request to
    // list every room. www's lambda ignores out, because the pages go to files.
    static const QList<Command> all = {
        {"sale",
         {},
         {},
         {},
         [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out, QTextStream &err) {
             return listRoomClashes(folder, out, err);
         }},
        {"pdf",
         {"PLIK.pdf"},
         {},
         {LeaveOutUnreadable},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
            QTextStream &err) { return writeSchoolPdf(arguments[0], folder, out, err, options); }},
        {"www",
         {"KATALOG"},
         {},
         {LeaveOutUnreadable, BesideForeignFiles, FirstDay, LastDay},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &,
            QTextStream &err) { return writeSchoolPages(arguments[0], folder, err, options); }},
        {"sala",
         {},
         {"SALA"},
         {},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
            QTextStream &err) { return writeRoomWeek(arguments.value(0), folder, out, err); }},
        {"godziny",
         {},
         {},
         {},
         [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out, QTextStream &err) {
             return writeSubjectHours(folder, out, err);
         }},
        {"wolne",
         {"DZIEŃ", "LEKCJA"},
         {},
         {},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
            QTextStream &err) { return listFreeRooms(arguments[0], arguments[1], folder, out, err); }},
        {"ics",
         {"KLASA", "PLIK.ics"},
         {},
         {FirstDay, LastDay},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
            QTextStream &err) { return writeClassCalendar(arguments[0], arguments[1], folder, out, err, options); }},
        {"zamien",
         {"STARY", "NOWY"},
         {},
         {RoomText, SubjectText, WriteChanges, LeaveOutUnreadable},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
            QTextStream &err) { return renameAcrossSchool(arguments[0], arguments[1], folder, out, err, options); }},
        {"tsv",
         {"KLASA"},
         {},
         {},
         [](const QStringList &arguments, const QString &folder, const PlanOptions &, QTextStream &out,
            QTextStream &err) { return writeClassTsv(arguments[0], folder, out, err); }},
    };
    return all;
}

int usageError(QTextStream &err, const QString &message)
{
    // Appends a pointer to --help and ends with ExitUsage.
    return failed(err, {ExitUsage, message + ". Pomoc: " + Program + " --help"});
}

} // namespace

int listRoomClashes(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        // LeftOut: the clashes among the readable plans are still reported.
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const QList<RoomClash> clashes = findClashes(school.classes);
        // Among some of the classes, no clash is no all-clear.
        if (clashes.isEmpty())
            out << (school.unreadable.isEmpty() ? "Brak kolizji sal.\n"
                                                : "Brak kolizji sal wśród odczytanych planów.\n");
        for (const RoomClash &clash : clashes)
            out << clashLine(clash) << '\n';
        // An unreadable plan takes precedence: even with clashes found, the code is ExitFiles,
        // because the list may be incomplete.
        if (!school.unreadable.isEmpty())
            return int(ExitFiles);
        return clashes.isEmpty() ? int(ExitDone) : int(ExitRoomClashes);
    });
}

int writeSchoolPdf(const QString &pdfPath, const QString &folder, QTextStream &out, QTextStream &err,
                   const PlanOptions &options)
{
    return guarded(err, [&] {
        // The order is: read, require classes, check the target, read the font, draw, then write,
        // so a refused target or a missing font fails before the PDF is built.
        const School school = readWorkingFolder(folder, err, unreadableFor(options));
        requireClasses(school, folder);
        const bool toOut = pdfPath == StandardOutput;
        const QString what = toOut ? QStringLiteral("nie można zapisać na standardowe wyjście")
                                   : "nie można zapisać " + shownPath(pdfPath);
        // Known before the pages are drawn.
        if (toOut && !out.device())
            throw Failure{ExitFiles, what};
        if (!toOut) {
            // The refusal text from examine is appended to the message; nothing is written in that
            // case.
            const outputfile::Target target = outputfile::examine(pdfPath);
            if (target.place == outputfile::Place::Refused)
                throw Failure{ExitFiles, what + ": " + target.refusal};
        }
        PrintFontState font;
        const QString fontPath = fontFilePath(folder, FontFileName);
        // The font is read into font through fileStep, so a font file that cannot be read ends the
        // command with ExitFiles and names the font path.
        fileStep("nie można odczytać czcionki wydruku " + shownPath(fontPath), [&] { CzytajFonty(font, fontPath); });
        const QByteArray pdf = schoolPdf(school, font, Program);
        fileStep(what, [&] {
            if (!toOut) {
                outputfile::write(pdfPath, pdf);
                return;
            }
            // Flushes text still buffered in out so that it reaches the device before the raw PDF
            // bytes and does not land inside or after them.
            out.flush();
            outputfile::writeTo(*out.device(), pdf);
        });
        // With --pomin-nieczytelne and some plans left out, the file is written but the code is
        // still ExitFiles.
        return doneCode(school);
    });
}

int writeSchoolPages(const QString &siteFolder, const QString &folder, QTextStream &err, const PlanOptions &options)
{
    std::optional<CalendarTerm> calendars;
    // The calendar dates must be given together, and they are checked before the folder is read. A
    // value QDate::fromString cannot parse as an ISO date counts as absent. Equal dates are
    // accepted; only --od later than --do is refused.
    if (options.firstDay.isValid() || options.lastDay.isValid()) {
        if (!options.firstDay.isValid() || !options.lastDay.isValid())
            return usageError(err, QStringLiteral("kalendarze potrzebują dat --od RRRR-MM-DD i --do RRRR-MM-DD"));
        if (options.firstDay > options.lastDay)
            return usageError(err, QStringLiteral("data --od jest późniejsza niż --do"));
        calendars = CalendarTerm{options.firstDay, options.lastDay};
    }
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, unreadableFor(options));
        requireClasses(school, folder);
        const QString what = "nie można zapisać stron w " + shownPath(siteFolder);
        // checkSiteFolder judges the target before anything is written: a refusal ends the
        // command, and foreign names the files Tabulo did not write.
        const SiteFolderCheck check = checkSiteFolder(school, siteFolder, calendars);
        if (!check.refusal.isEmpty())
            throw Failure{ExitFiles, what + ": " + check.refusal};
        // Foreign files stop the command unless --do-niepustego is set; at most five of their
        // names are shown (see someNames).
        if (!check.foreign.isEmpty() && !options.besideForeignFiles)
            throw Failure{ExitFiles,
                          QStringLiteral("nic nie zapisano, bo w folderze %1 są pliki, których nie zapisał Tabulo: %2 "
                                         "(--do-niepustego zapisuje tam strony mimo to)")
                              .arg(shownPath(siteFolder), someNames(check.foreign))};
        // Today's date goes to the site writer; an IoError while writing ends the command with
        // ExitFiles.
        fileStep(what, [&] { writeSchoolSite(school, siteFolder, QDate::currentDate(), calendars); });
        return doneCode(school);
    });
}

namespace {

// The class's plan; a class whose plan is missing or cannot be read ends
// the command, saying which.
SchoolClass classOf(const QString &className, const QString &folder)
{
    // Reads the whole school, but prints nothing about unreadable files; the class is found by
    // exact, case-sensitive name. For class "1A", if there is no readable plan, an unreadable file
    // named "1A.dat" gives the reason; otherwise the plan is reported missing.
    const School school = schoolOf(folder);
    for (const SchoolClass &schoolClass : school.classes) {
        if (schoolClass.name == className)
            return schoolClass;
    }
    const QString fileName = className + ".dat";
    for (const UnreadableFile &file : school.unreadable) {
        if (file.fileName == fileName)
            throw Failure{ExitFiles,
                          QStringLiteral("nie można odczytać planu klasy %1: %2").arg(className, file.message)};
    }
    throw Failure{ExitFiles, QStringLiteral("brak planu klasy %1 w %2").arg(className, shownPath(plansFolder(folder)))};
}

// The bytes into the output at `path` (see outputfile::write), or to
// `out`'s device for "-".
void writeOutput(const QString &path, const QByteArray &bytes, QTextStream &out)
{
    // Same target handling as the pdf command: "-" needs a device, and out is flushed before the
    // raw bytes so earlier text comes first.
    const bool toOut = path == StandardOutput;
    const QString what = toOut ? QStringLiteral("nie można zapisać na standardowe wyjście")
                               : "nie można zapisać " + shownPath(path);
    if (toOut && !out.device())
        throw Failure{ExitFiles, what};
    fileStep(what, [&] {
        if (!toOut) {
            outputfile::write(path, bytes);
            return;
        }
        out.flush();
        outputfile::writeTo(*out.device(), bytes);
    });
}

} // namespace

int renameAcrossSchool(const QString &from, const QString &to, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options)
{
    // renamed is empty when neither --sala nor --przedmiot is set, or when both are, so either
    // case is a usage error.
    if (!options.renamed)
        return usageError(err, QStringLiteral("zamien potrzebuje --sala albo --przedmiot"));
    // The length is counted in QString code units against the cell capacity; a longer name is
    // refused before the folder is read.
    if (to.size() > TPlanRecord::CellCapacity)
        return usageError(err,
                          QStringLiteral("„%1” jest dłuższe niż %2 znaków").arg(to).arg(TPlanRecord::CellCapacity));
    return guarded(err, [&] {
        // Without --pomin-nieczytelne, any unreadable plan stops the renaming before a single cell
        // is listed.
        const School school = readWorkingFolder(folder, err, unreadableFor(options));
        const Renaming renaming = planRenaming(school.classes, *options.renamed, from, to);
        if (renaming.cells.isEmpty()) {
            out << "Brak zmian.\n";
            return doneCode(school);
        }
        // Every planned change is listed before anything is written, so the user sees the full
        // list even when writing fails later.
        for (const RenamedCell &cell : renaming.cells)
            out << QStringLiteral("%1, %2, lekcja %3: „%4” → „%5”\n")
                       .arg(cell.className, dayName(cell.day))
                       .arg(cell.lesson)
                       .arg(cell.before, to);
        if (!options.writeChanges) {
            out << "Nic nie zapisano (--zapisz zapisuje te zmiany).\n";
            return doneCode(school);
        }
        QStringList leftOut;
        // writeRenaming returns the classes it skipped; an IoError while writing ends the command
        // with ExitFiles through fileStep.
        fileStep("nie można zapisać planów w " + shownPath(plansFolder(folder)),
                 [&] { leftOut = writeRenaming(folder, renaming, school.classes); });
        for (const QString &className : std::as_const(leftOut))
            err << Program << ": "
                << QStringLiteral("pominięto klasę %1: jej plan zmieniono albo usunięto w międzyczasie").arg(className)
                << Qt::endl;
        // The classes reported as written are those renamed minus those skipped, kept in
        // renaming.renamed's order.
        QStringList written;
        for (const SchoolClass &renamed : renaming.renamed) {
            if (!leftOut.contains(renamed.name))
                written << renamed.name;
        }
        if (!written.isEmpty())
            out << "Zapisano klasy: " << written.join(QStringLiteral(", ")) << ".\n";
        // A skipped class makes the code ExitFiles even when every plan was read.
        return leftOut.isEmpty() ? doneCode(school) : int(ExitFiles);
    });
}

int writeClassTsv(const QString &className, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const SchoolClass schoolClass = classOf(className, folder);
        CellBlock block;
        // Rows run from 1 to TPlanRecord::Rows and columns from 0, so row 0 of the plan is not
        // part of the output.
        for (int row = 1; row <= TPlanRecord::Rows; ++row) {
            QStringList &cells = block.emplaceBack();
            for (int column = 0; column < TPlanRecord::Columns; ++column)
                cells << schoolClass.plan.cell(column, row);
        }
        out << cellBlockToText(block);
        return int(ExitDone);
    });
}

int writeClassCalendar(const QString &className, const QString &icsPath, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options)
{
    // Unlike www, ics requires both dates; they are checked before the folder is read.
    if (!options.firstDay.isValid() || !options.lastDay.isValid())
        return usageError(err, QStringLiteral("ics potrzebuje dat --od RRRR-MM-DD i --do RRRR-MM-DD"));
    if (options.firstDay > options.lastDay)
        return usageError(err, QStringLiteral("data --od jest późniejsza niż --do"));
    return guarded(err, [&] {
        const SchoolClass schoolClass = classOf(className, folder);
        // The current UTC time is passed in, so the calendar generator does not read the clock
        // itself.
        const ClassCalendar calendar = classCalendar(schoolClass, options.firstDay, options.lastDay,
                                                     QDateTime::currentDateTimeUtc());
        // Each skipped lesson is named along with the hours text found in column 0 of its row, the
        // column classCalendar could not read.
        for (const auto &[day, lesson] : calendar.unreadableHours)
            err << Program << ": "
                << QStringLiteral("pominięto lekcję: %1, lekcja %2 (nie można odczytać godzin „%3”)")
                       .arg(dayName(day))
                       .arg(lesson)
                       .arg(schoolClass.plan.cell(0, lesson))
                << Qt::endl;
        writeOutput(icsPath, calendar.ics, out);
        // The file is written even with lessons skipped, but the code is ExitFiles then.
        return calendar.unreadableHours.isEmpty() ? int(ExitDone) : int(ExitFiles);
    });
}

int writeRoomWeek(const QString &room, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const QList<RoomWeek> weeks = roomWeeks(school.classes);
        // A blank or whitespace-only room lists each room name, one per line, in the order
        // roomWeeks gives them.
        if (room.trimmed().isEmpty()) {
            for (const RoomWeek &week : weeks)
                out << week.room << '\n';
            return doneCode(school);
        }
        // Both sides go through schoolTextKey, so the room is matched on that key rather than on
        // the exact text; the first matching week is used.
        const auto week = std::ranges::find(weeks, schoolTextKey(room),
                                            [](const RoomWeek &candidate) { return schoolTextKey(candidate.room); });
        if (week == weeks.end())
            throw Failure{ExitFiles, QStringLiteral("żadna klasa nie ma lekcji w sali „%1”").arg(room)};
        // The school's hours are passed so that roomWeekBlock can fill the rows of the room's
        // week.
        out << cellBlockToText(roomWeekBlock(*week, schoolHours(school.classes)));
        return doneCode(school);
    });
}

int writeSubjectHours(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        // Counts only the plans that could be read; unreadable ones are named on err and make the
        // code ExitFiles.
        out << subjectHoursText(countSubjectHours(school.classes));
        return doneCode(school);
    });
}

int listFreeRooms(const QString &dayText, const QString &lessonText, const QString &folder, QTextStream &out,
                  QTextStream &err)
{
    // Both arguments are parsed before the folder is read, so a bad day or lesson gives ExitUsage
    // without touching the folder.
    const std::optional<int> day = dayFromText(dayText);
    if (!day)
        return usageError(err, QStringLiteral("nieznany dzień „%1” (nazwa, skrót albo 1 do 7)").arg(dayText));
    bool isNumber = false;
    // For example, "3" is accepted, while "0", a number above TPlanRecord::Rows, or "trzy" is a
    // usage error.
    const int lesson = lessonText.toInt(&isNumber);
    if (!isNumber || lesson < 1 || lesson > TPlanRecord::Rows)
        return usageError(err, QStringLiteral("nieznana lekcja „%1” (1 do %2)").arg(lessonText).arg(TPlanRecord::Rows));
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        const QStringList rooms = freeRooms(school.classes, *day, lesson);
        // No free room is still a success; only unreadable plans change the code.
        if (rooms.isEmpty())
            out << "Brak wolnych sal.\n";
        for (const QString &room : rooms)
            out << room << '\n';
        return doneCode(school);
    });
}

int runTabuloPlan(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOptions({help, version, QCommandLineOption(LeaveOutUnreadable), QCommandLineOption(BesideForeignFiles),
                       QCommandLineOption(FirstDay, {}, QStringLiteral("RRRR-MM-DD")),
                       QCommandLineOption(LastDay, {}, QStringLiteral("RRRR-MM-DD")), QCommandLineOption(RoomText),
                       QCommandLineOption(SubjectText), QCommandLineOption(WriteChanges)});
    if (!parser.parse(arguments)) {
        const QString name = parser.unknownOptionNames().value(0);
        // A one-letter unknown name is shown as "-x", a longer one as "--name".
        return usageError(err, QStringLiteral("nieznana opcja %1%2").arg(name.size() == 1 ? "-" : "--", name));
    }
    // Help and version are handled before the command word is looked at, so they work with or
    // without other words.
    if (parser.isSet(help)) {
        out << HelpText;
        return ExitDone;
    }
    if (parser.isSet(version)) {
        out << Program << ' ' << QCoreApplication::applicationVersion() << '\n';
        return ExitDone;
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usageError(err, QStringLiteral("brak polecenia"));
    // Commands are matched by exact name.
    const auto command = std::ranges::find(commands(), words[0], &Command::name);
    if (command == commands().end())
        return usageError(err, QStringLiteral("nieznane polecenie „%1”").arg(words[0]));
    // An option meant for one command is refused on another rather than silently ignored; for
    // example, --zapisz with pdf is a usage error.
    for (const QString &option :
         {LeaveOutUnreadable, BesideForeignFiles, FirstDay, LastDay, RoomText, SubjectText, WriteChanges}) {
        if (parser.isSet(option) && !command->options.contains(option))
            return usageError(err, QStringLiteral("opcja --%1 nie dotyczy polecenia %2").arg(option, command->name));
    }
    // The folder comes last, after every argument the command may take.
    const qsizetype needed = command->arguments.size();
    // For ics, needed and most are both 2: "ics 1A a.ics" gives no folder, "ics 1A a.ics dir"
    // gives folder dir, and a fifth word is a usage error. For sala, needed is 0 and most is 1, so
    // "sala 12" reads 12 as the room; a folder needs a room before it, possibly "".
    const qsizetype most = needed + command->optional.size();
    const qsizetype given = words.size() - 1;
    if (given < needed || given > most + 1) {
        QStringList usage = QStringList{Program, command->name} + command->arguments;
        for (const QString &optional : command->optional)
            usage << "[" + optional + "]";
        return usageError(err, "użycie: " + (usage << QStringLiteral("[FOLDER]")).join(u' '));
    }
    // At most `most` words after the command become its arguments; one extra word is the folder,
    // otherwise "." is used.
    const QStringList commandArguments = words.mid(1, std::min(given, most));
    const QString folder = given > most ? words.last() : QStringLiteral(".");
    // renamed is set only when exactly one of --sala and --przedmiot is given, and it records
    // which one.
    const PlanOptions options{
        .leaveOutUnreadable = parser.isSet(LeaveOutUnreadable),
        .besideForeignFiles = parser.isSet(BesideForeignFiles),
        .firstDay = QDate::fromString(parser.value(FirstDay), Qt::ISODate),
        .lastDay = QDate::fromString(parser.value(LastDay), Qt::ISODate),
        .renamed = parser.isSet(RoomText) == parser.isSet(SubjectText)
                       ? std::nullopt
                       : std::optional(parser.isSet(RoomText) ? SchoolText::Room : SchoolText::Subject),
        .writeChanges = parser.isSet(WriteChanges)};
    // Only the command's own arguments are passed on; the command word and the folder word are not
    // part of them.
    return command->run(commandArguments, folder, options, out, err);
}
