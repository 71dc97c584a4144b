#include "cli/plan_commands.h"

#include "core/print/painter_canvas.h"
#include "core/print/print_font.h"
#include "core/print/school_printout.h"
#include "core/school/room_clashes.h"
#include "core/school/week_days.h"
#include "core/shared/io_error.h"
#include "core/shared/record_file.h"
#include "core/timetable/cell_block_text.h"
#include "core/web/school_site.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextStream>

#include <functional>

namespace {

const QString Program = QStringLiteral("tabulo-plan");

const char HelpText[] = R"(Użycie: tabulo-plan [opcje] polecenie [argument] [FOLDER]

Plany lekcji wszystkich klas szkoły z folderu roboczego programu Tabulo:
FOLDER (domyślnie bieżący) z podfolderem PLAN z planami klas i FONT
z czcionką wydruku. Program niczego w nim nie zmienia.

Polecenia:
  sale [FOLDER]           wypisuje kolizje sal: salę zajętą na tej samej
                          lekcji przez kilka klas
  pdf PLIK.pdf [FOLDER]   zapisuje plany wszystkich klas do pliku PDF,
                          każdą klasę na osobnej stronie A4
  www KATALOG [FOLDER]    zapisuje plany jako strony WWW w katalogu
                          (index.html, strona każdej klasy, styl.css)
  tsv KLASA [FOLDER]      wypisuje plan klasy (np. 1A) tak, jak kopiuje
                          go siatka: wiersz na lekcję, pola rozdzielone
                          tabulatorami

Opcje:
  -h, --help              wyświetla tę pomoc
  -v, --version           wyświetla wersję programu

Kod wyjścia: 0, gdy wykonano (sale: brak kolizji), 1, gdy są kolizje sal,
2 przy błędnym wywołaniu, 3 przy błędzie folderu lub pliku.
)";

// What ends a command, with its exit code and the line that tells why.
struct Failure {
    int code;
    QString message;
};

int failed(QTextStream &err, const Failure &failure)
{
    err << Program << ": " << failure.message << Qt::endl;
    return failure.code;
}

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
        throw Failure{ExitFiles, what + ": " + error.message()};
    }
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString plansFolder(const QString &folder)
{
    return QDir(folder).absoluteFilePath(QStringLiteral("PLAN"));
}

// The school of the working folder, which must have its plan folder.
School schoolOf(const QString &folder)
{
    const QFileInfo plans(plansFolder(folder));
    if (!plans.isDir())
        throw Failure{ExitFiles, "brak folderu planów " + shownPath(plans.filePath())};
    if (!plans.isReadable())
        throw Failure{ExitFiles, "nie można odczytać folderu planów " + shownPath(plans.filePath())};
    return readSchool(folder);
}

// The school, each plan file left out told on `err`.
School readWorkingFolder(const QString &folder, QTextStream &err)
{
    School school = schoolOf(folder);
    for (const UnreadableFile &file : std::as_const(school.unreadable))
        err << Program << ": pominięto PLAN/" << file.fileName << ": " << file.message << Qt::endl;
    return school;
}

QString clashLine(const RoomClash &clash)
{
    return QStringLiteral("%1, lekcja %2, sala %3: %4")
        .arg(dayName(clash.day), QString::number(clash.lesson), clash.room, roomUsesText(clash.uses));
}

QByteArray schoolPdf(const School &school, const PrintFontState &font)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        writer.setTitle(QStringLiteral("Plan lekcji"));
        writer.setCreator(Program);
        PainterCanvas canvas(writer);
        printSchool(canvas, font, school.classes);
    } // the document is complete once the writer is gone
    return pdf.data();
}

struct Command {
    QString name;
    QString argument; // the one it needs, empty for none
    std::function<int(const QString &argument, const QString &folder, QTextStream &out, QTextStream &err)> run;
};

const QList<Command> &commands()
{
    static const QList<Command> all = {
        {"sale",
         {},
         [](const QString &, const QString &folder, QTextStream &out, QTextStream &err) {
             return listRoomClashes(folder, out, err);
         }},
        {"pdf", "PLIK.pdf",
         [](const QString &pdfPath, const QString &folder, QTextStream &, QTextStream &err) {
             return writeSchoolPdf(pdfPath, folder, err);
         }},
        {"www", "KATALOG",
         [](const QString &siteFolder, const QString &folder, QTextStream &, QTextStream &err) {
             return writeSchoolPages(siteFolder, folder, err);
         }},
        {"tsv", "KLASA",
         [](const QString &className, const QString &folder, QTextStream &out, QTextStream &err) {
             return writeClassTsv(className, folder, out, err);
         }},
    };
    return all;
}

int usageError(QTextStream &err, const QString &message)
{
    return failed(err, {ExitUsage, message + ". Pomoc: " + Program + " --help"});
}

} // namespace

int listRoomClashes(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const QList<RoomClash> clashes = findClashes(readWorkingFolder(folder, err).classes);
        if (clashes.isEmpty()) {
            out << "Brak kolizji sal.\n";
            return ExitDone;
        }
        for (const RoomClash &clash : clashes)
            out << clashLine(clash) << '\n';
        return ExitRoomClashes;
    });
}

int writeSchoolPdf(const QString &pdfPath, const QString &folder, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err);
        if (school.classes.isEmpty())
            throw Failure{ExitFiles, "brak planów klas w " + shownPath(plansFolder(folder))};
        PrintFontState font;
        const QString fontPath = fontFilePath(folder, FontFileName);
        fileStep("nie można odczytać czcionki wydruku " + shownPath(fontPath), [&] { CzytajFonty(font, fontPath); });
        const QByteArray pdf = schoolPdf(school, font);
        fileStep("nie można zapisać " + shownPath(pdfPath), [&] { recordfile::write(pdfPath, pdf); });
        return ExitDone;
    });
}

int writeSchoolPages(const QString &siteFolder, const QString &folder, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err);
        fileStep("nie można zapisać stron w " + shownPath(siteFolder), [&] { writeSchoolSite(school, siteFolder); });
        return ExitDone;
    });
}

int writeClassTsv(const QString &className, const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = schoolOf(folder);
        for (const SchoolClass &schoolClass : school.classes) {
            if (schoolClass.name != className)
                continue;
            CellBlock block;
            for (int row = 1; row <= TPlanRecord::Rows; ++row) {
                QStringList &cells = block.emplaceBack();
                for (int column = 0; column < TPlanRecord::Columns; ++column)
                    cells << schoolClass.plan.cell(column, row);
            }
            out << cellBlockToText(block);
            return ExitDone;
        }
        const QString fileName = className + ".dat";
        for (const UnreadableFile &file : school.unreadable) {
            if (file.fileName == fileName)
                throw Failure{ExitFiles,
                              QStringLiteral("nie można odczytać planu klasy %1: %2").arg(className, file.message)};
        }
        throw Failure{ExitFiles,
                      QStringLiteral("brak planu klasy %1 w %2").arg(className, shownPath(plansFolder(folder)))};
    });
}

int runTabuloPlan(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOptions({help, version});
    if (!parser.parse(arguments)) {
        const QString name = parser.unknownOptionNames().value(0);
        return usageError(err, QStringLiteral("nieznana opcja %1%2").arg(name.size() == 1 ? "-" : "--", name));
    }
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
    const auto command = std::ranges::find(commands(), words[0], &Command::name);
    if (command == commands().end())
        return usageError(err, QStringLiteral("nieznane polecenie „%1”").arg(words[0]));
    const qsizetype needed = command->argument.isEmpty() ? 0 : 1;
    const qsizetype given = words.size() - 1;
    if (given < needed || given > needed + 1) {
        QStringList usage = {Program, command->name};
        if (needed)
            usage << command->argument;
        return usageError(err, "użycie: " + (usage << QStringLiteral("[FOLDER]")).join(u' '));
    }
    const QString argument = needed ? words[1] : QString();
    const QString folder = given > needed ? words.last() : QStringLiteral(".");
    return command->run(argument, folder, out, err);
}
