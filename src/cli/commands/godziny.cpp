// godziny: the lessons a week of each subject in each class.
#include "cli/command.h"
#include "cli/failure.h"
#include "cli/plan_commands.h"
#include "cli/working_folder.h"
#include "core/school/school_texts.h"
#include "core/school/subject_hours.h"

#include <QTextStream>

int writeSubjectHours(const QString &folder, QTextStream &out, QTextStream &err)
{
    return guarded(err, [&] {
        const School school = readWorkingFolder(folder, err, Unreadable::LeftOut);
        SubjectHours hours = countSubjectHours(school.classes);
        for (QString &subject : hours.subjects)
            subject = visibleText(subject);
        for (SubjectHours::ClassHours &row : hours.classes)
            row.className = visibleText(row.className);
        out << subjectHoursText(hours);
        return doneCode(school);
    });
}

Command godzinyCommand()
{
    return {.name = QStringLiteral("godziny"),
            .help = QStringLiteral("wypisuje liczbę lekcji każdego przedmiotu w tygodniu w każdej klasie i ich sumę, "
                                   "pola rozdzielone tabulatorami (do arkusza)"),
            .run = [](const QStringList &, const QString &folder, const PlanOptions &, QTextStream &out,
                      QTextStream &err) { return writeSubjectHours(folder, out, err); }};
}
