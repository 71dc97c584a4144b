/*
 * Builds each teacher's week from the class plans and the assignment, and writes it as text.
 * forEachTaughtLesson walks each class's grid once and asks the assignment for the teachers of
 * each subject, caching the answer per class. It hands every lesson that has teachers to a
 * visitor. teacherWeeks uses that visitor to file each lesson into the week of every table teacher
 * who gives it. lessonsGiven groups one time's lessons by their subject and room keys, and that
 * grouping serves the clash check, the hours count and the cell text.
 */
#include "core/teachers/teacher_weeks.h"

#include "core/school/room_weeks.h"
#include "core/school/school_texts.h"

bool sameLessonTogether(const TeacherLesson &a, const TeacherLesson &b)
{
    return schoolTextKey(a.subject) == schoolTextKey(b.subject) && schoolTextKey(a.room) == schoolTextKey(b.room);
}

QList<QList<TeacherLesson>> lessonsGiven(const QList<TeacherLesson> &lessons)
{
    QList<QList<TeacherLesson>> given;
    // No lessons give no groups and one lesson gives one group, with no keys computed.
    if (lessons.size() < 2) {
        if (!lessons.isEmpty())
            given.append(lessons);
        return given;
    }
    // Each lesson's texts told apart once, not at every comparison.
    QList<std::pair<QString, QString>> keys; // of each group's first lesson
    for (const TeacherLesson &lesson : lessons) {
        const std::pair key(schoolTextKey(lesson.subject), schoolTextKey(lesson.room));
        // keys and given grow together, so a key's place is its group's place: [1A Religia 5, 2C
        // Fizyka 12, 1B religia 5] gives [[1A, 1B], [2C]] when the keys of "Religia" and "religia"
        // match.
        const qsizetype group = keys.indexOf(key);
        if (group < 0) {
            keys.append(key);
            given.append({lesson});
        } else {
            given[group].append(lesson);
        }
    }
    return given;
}

void forEachTaughtLesson(const QList<SchoolClass> &classes, const TeacherAssignment &assignment,
                         const TaughtLessonVisitor &visit)
{
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        // A week writes a few subjects many times: each looked up once.
        QHash<QString, LessonTeachers> teachersOf;
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                // Empty cells are looked up too; an empty subject gets no teachers, so it is never
                // visited.
                const QString subject = schoolClass->plan.cell(subjectColumn(day), lesson);
                auto known = teachersOf.constFind(subject);
                if (known == teachersOf.cend()) {
                    // names keeps every assigned short name; known gets table places only for
                    // those the table holds.
                    LessonTeachers found{assignment.teachersOf(schoolClass->name, subject), {}};
                    for (const QString &name : std::as_const(found.names)) {
                        if (const qsizetype index = assignment.indexOf(name); index >= 0)
                            found.known.append(index);
                    }
                    // Subjects with no teachers are cached as well, so they are not looked up
                    // again.
                    known = teachersOf.insert(subject, found);
                }
                const LessonTeachers &teachers = *known;
                // The lesson's subject and room are passed trimmed, while the cache stays keyed on
                // the cell as written.
                if (!teachers.names.isEmpty())
                    visit(day, lesson, teachers,
                          {schoolClass->name, subject.trimmed(),
                           schoolClass->plan.cell(roomColumn(day), lesson).trimmed()});
            }
        }
    }
}

QList<TeacherWeek> teacherWeeks(const QList<SchoolClass> &classes, const TeacherAssignment &assignment)
{
    // Week i belongs to assignment.teachers()[i], so the places in known address weeks directly.
    QList<TeacherWeek> weeks(assignment.teachers().size());
    for (qsizetype i = 0; i < weeks.size(); ++i)
        weeks[i].teacher = assignment.teachers()[i];
    forEachTaughtLesson(classes, assignment,
                        [&](int day, int lesson, const LessonTeachers &teachers, const TeacherLesson &given) {
                            // A teacher named only in the assignment, not in the table, gets no
                            // week.
                            for (const qsizetype week : teachers.known)
                                weeks[week].at(day, lesson).append(given);
                        });
    return weeks;
}

QString lessonGivenText(const QList<TeacherLesson> &given)
{
    QStringList classes;
    for (const TeacherLesson &lesson : given)
        classes.append(lesson.className);
    // given must not be empty; the first lesson's subject stands for the whole group.
    return classes.join(QStringLiteral(", ")) + u' ' + given.first().subject;
}

QString teacherLessonsText(const QList<TeacherLesson> &lessons)
{
    QStringList texts;
    for (const QList<TeacherLesson> &group : lessonsGiven(lessons)) {
        QString text = lessonGivenText(group);
        // Every lesson of a group has the same room key, so the first one's room is shown.
        if (!group.first().room.isEmpty())
            text += QStringLiteral(" (") + group.first().room + u')';
        texts.append(text);
    }
    return texts.join(QStringLiteral("; "));
}

CellBlock teacherWeekBlock(const TeacherWeek &week, const QStringList &hours)
{
    // weekBlock asks this lambda for each day and lesson's cell text.
    return weekBlock(hours, [&](int day, int lesson) { return teacherLessonsText(week.at(day, lesson)); });
}

QString teacherWeekTitle(const Teacher &teacher)
{
    return QStringLiteral("Nauczyciel: ") + teacherTitle(teacher);
}
