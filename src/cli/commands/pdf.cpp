// pdf: every class on a page of its own in one PDF.
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/print/print_font.h"
#include "core/print/school_pdf.h"

#include <QTextStream>

// Reads the working folder, checks the output, loads the print font, then writes the PDF. A
// Failure thrown at any step becomes a message on err and its exit code through guarded.
int writeSchoolPdf(const QString &pdfPath, const QString &folder, QTextStream &out, QTextStream &err,
                   const PlanOptions &options)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, unreadableFor(options));
        requireClasses(school, folder);
        // Known before the pages are drawn.
        checkOutput(pdfPath, out);
        PrintFont font(folder);
        // A font that cannot be read ends the command through fileStep with ExitFiles and a
        // message that names the font's path in the system's form. This happens after the output
        // check and before any page is drawn.
        fileStep("nie można odczytać czcionki wydruku " + shownPath(font.path()), [&] { font.read(); });
        writeOutput(pdfPath, schoolPdf(school, font.state(), Program), out);
        return doneCode(school);
    });
}

Command pdfCommand()
{
    // The one argument is the PDF path; as the help says, "-" sends the PDF to standard output.
    // The only option this command takes is leaving out unreadable plans.
    return {.name = QStringLiteral("pdf"),
            .arguments = {QStringLiteral("PLIK.pdf")},
            .options = {LeaveOutUnreadable},
            .help = QStringLiteral("zapisuje plany wszystkich klas do pliku PDF, każdą klasę na osobnej stronie A4; "
                                   "„-” zamiast nazwy pliku: na standardowe wyjście"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
                      QTextStream &err) { return writeSchoolPdf(arguments[0], folder, out, err, options); }};
}
