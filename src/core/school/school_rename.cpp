/*
 * Finds and describes the renaming of a room or subject text across the school's plans.
 * planRenaming replaces, in each class once, every cell of the chosen column whose key matches the
 * old text, keeping each cell's text from before. The other functions turn characters the plans
 * cannot hold, renamed cells, plans left out and the outcome of writing into the Polish texts
 * shown to the user.
 */
#include "core/school/school_rename.h"

#include "core/school/school_texts.h"
#include "core/school/week_days.h"
#include "core/shared/record_file.h"
#include "core/shared/short_string.h"
#include "core/timetable/plan_file.h"

Renaming planRenaming(const QList<SchoolClass> &classes, SchoolText text, const QString &from, const QString &to)
{
    Renaming renaming;
    // A text with no key renames nothing.
    const QString key = schoolTextKey(from);
    if (key.isEmpty())
        return renaming;
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        SchoolClass renamed = *schoolClass;
        bool changed = false;
        for (int day = 0; day < DaysInWeek; ++day) {
            const int column = text == SchoolText::Room ? roomColumn(day) : subjectColumn(day);
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString before = schoolClass->plan.cell(column, lesson);
                // A cell already written exactly as `to` is neither changed nor recorded, so a
                // plan whose matching cells all read `to` is not listed for writing.
                if (schoolTextKey(before) != key || before == to)
                    continue;
                renamed.plan.setCell(column, lesson, to);
                renaming.cells.append({schoolClass->name, day, lesson, before});
                changed = true;
            }
        }
        if (changed) {
            // Only changed plans are tidied and listed, so writing the renaming touches no other
            // plan file.
            renamed.plan = renamed.plan.withZeroTails();
            renaming.renamed.append(renamed);
        }
    }
    return renaming;
}

QString unholdableInPlans(QStringView text)
{
    QStringList names;
    for (const char32_t character : win1250::unholdable(text)) {
        // The code has at least four upper-case hex digits: 0x263A gives "U+263A", 0x3B1 gives
        // "U+03B1". toUpper runs before the character itself is prepended, so the character keeps
        // its own case.
        const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QChar(u'0')).toUpper();
        // An invisible character, or one that steers the terminal's text
        // (a direction mark), is named by its code alone.
        const bool visible = QChar::isPrint(character) && !QChar::isSpace(character);
        names << (visible ? QString::fromUcs4(&character, 1) + " (" + code + ")" : code);
    }
    return names.join(QStringLiteral(", "));
}

QString renamedCellText(const RenamedCell &cell)
{
    // Joined rather than filled in with arg(), which would read a "%1" in a
    // class's name or a cell as a place for the next value.
    return visibleText(cell.className + QStringLiteral(", ") + dayName(cell.day) + QStringLiteral(", lekcja ")
                       + QString::number(cell.lesson) + QStringLiteral(": „") + cell.before + QStringLiteral("”"));
}

QList<SkippedPlan> whyLeftOut(const QString &workingFolder, const QStringList &leftOut)
{
    QList<SkippedPlan> skipped;
    for (const QString &className : leftOut) {
        // The reason follows the file as it is now: present means another editor saved it
        // meanwhile, absent means it was removed.
        const bool saved = recordfile::entryExists(planPath(workingFolder, className));
        skipped.append({planFileName(className), saved ? QStringLiteral("zapisany w międzyczasie przez kogoś innego")
                                                       : QStringLiteral("usunięty w międzyczasie")});
    }
    return skipped;
}

QString renamingSummary(const QStringList &changed, const QString &onScreen, const QList<UnreadableFile> &unreadable,
                        const QList<SkippedPlan> &leftOut, const QList<SkippedPlan> &failed)
{
    QString text = changed.isEmpty() ? QStringLiteral("Nie zamieniono w żadnej klasie.")
                                     : "Zamieniono w klasach: " + changed.join(QStringLiteral(", ")) + ".";
    // The class on screen is renamed only in the grid, so the summary warns that it still waits to
    // be saved.
    if (changed.contains(onScreen))
        text += QStringLiteral("\nKlasa %1 jest zmieniona na ekranie, jeszcze nie zapisana.").arg(onScreen);
    // Unreadable plans and plans left out share one list of skipped plans, while failed writes get
    // their own heading; an empty section adds no text.
    QStringList skipped;
    for (const UnreadableFile &file : unreadable)
        skipped << file.fileName + ": " + file.message;
    for (const SkippedPlan &plan : leftOut)
        skipped << plan.fileName + ": " + plan.reason;
    if (!skipped.isEmpty())
        text += "\n\nPominięto plany:\n" + skipped.join(u'\n');
    QStringList unwritten;
    for (const SkippedPlan &plan : failed)
        unwritten << plan.fileName + ": " + plan.reason;
    if (!unwritten.isEmpty())
        text += "\n\nNie można zapisać planów:\n" + unwritten.join(u'\n');
    return text;
}
