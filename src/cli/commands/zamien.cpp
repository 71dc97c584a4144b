// zamien: a room or a subject renamed in every class.
#include "cli/command.h"
#include "cli/command_output.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/school_model.h"
#include "core/school/school_rename.h"
#include "core/school/school_texts.h"
#include "core/timetable/plan_file.h"

#include <QTextStream>

// Before any file is read, checks the new name against the cell capacity and the characters a plan
// file can hold. It then lists every cell that would change, and writes only with --zapisz,
// through the same model that read the plans.
int renameAcrossSchool(const QString &from, const QString &to, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options)
{
    // options.renamed is set only when --sala or --przedmiot was given. With neither, there is
    // nothing to match against.
    if (!options.renamed)
        return usageError(err, QStringLiteral("zamien potrzebuje --sala albo --przedmiot"));
    // to.size() counts UTF-16 code units. A name exactly CellCapacity long passes.
    if (to.size() > TPlanRecord::CellCapacity)
        return usageError(
            err, QStringLiteral("„%1” jest dłuższe niż %2 znaków").arg(to, QString::number(TPlanRecord::CellCapacity)));
    // unholdableInPlans returns the characters a plan file cannot store, and they are shown in the
    // message. An empty result lets the name through.
    if (const QString characters = unholdableInPlans(to); !characters.isEmpty())
        return usageError(err, "nowa nazwa ma znaki, których nie zapisze plik planu: " + characters);
    return guarded(err, [&] {
        // The model that reads the plans is kept for writeRenaming. That call reports, as leftOut,
        // the classes whose plans changed or were removed after this read.
        SchoolModel model(folder);
        const School school = readWorkingFolder(model, err, unreadableFor(options));
        const Renaming renaming = planRenaming(school.classes, *options.renamed, from, to);
        // When nothing matches, nothing is written even with --zapisz, and the exit code depends
        // only on the read.
        if (renaming.cells.isEmpty()) {
            out << "Brak zmian.\n";
            return doneCode(school);
        }
        for (const RenamedCell &cell : renaming.cells)
            out << renamedCellText(cell) << " → „" << visibleText(to) << "”\n";
        // Without --zapisz the command only shows the changes: the listing above is its whole
        // effect.
        if (!options.writeChanges) {
            out << "Nic nie zapisano (--zapisz zapisuje te zmiany).\n";
            return doneCode(school);
        }
        // Nothing is written that could not be shown.
        finishOutput(out);
        // The result splits the classes into written, leftOut and failed, and each group is
        // reported on its own stream.
        const RenamingWrite write = model.writeRenaming(renaming);
        for (const QString &className : write.leftOut)
            tell(err,
                 QStringLiteral("pominięto klasę %1: jej plan zmieniono albo usunięto w międzyczasie").arg(className));
        for (const SkippedPlan &plan : write.failed)
            tell(err, "nie można zapisać " + PlanFolderName + u'/' + plan.fileName + ": " + plan.reason);
        if (!write.written.isEmpty())
            out << "Zapisano klasy: " << write.written.join(QStringLiteral(", ")) << ".\n";
        else if (!write.failed.isEmpty())
            tell(err, QStringLiteral("nic nie zapisano, bo nie każdy plan można zapisać"));
        // Any class that was left out or failed makes the exit code ExitFiles, even when other
        // classes were written.
        return write.leftOut.isEmpty() && write.failed.isEmpty() ? doneCode(school) : int(ExitFiles);
    });
}

Command zamienCommand()
{
    return {.name = QStringLiteral("zamien"),
            .arguments = {QStringLiteral("STARY"), QStringLiteral("NOWY")},
            .neededOptions = QStringLiteral("--sala|--przedmiot"),
            .options = {RoomText, SubjectText, WriteChanges, LeaveOutUnreadable},
            .writesWorkingFolderWith = WriteChanges,
            .help = QStringLiteral("pokazuje komórki wszystkich klas, w których sala albo przedmiot STARY (bez "
                                   "względu na wielkość liter i odstępy na końcach) zmieni się na NOWY; z --zapisz "
                                   "zapisuje te plany w FOLDER, pomijając i wymieniając plany zmienione "
                                   "w międzyczasie; nie zapisuje żadnego, gdy któregoś nie można zapisać, a plan, "
                                   "którego zapis mimo to się nie powiedzie, wymienia; NOWY ze znakami spoza "
                                   "Windows-1250 odrzuca"),
            .run = [](const QStringList &arguments, const QString &folder, const PlanOptions &options, QTextStream &out,
                      QTextStream &err) {
                // The first argument is the old name (STARY) and the second the new one (NOWY).
                return renameAcrossSchool(arguments[0], arguments[1], folder, out, err, options);
            }};
}
