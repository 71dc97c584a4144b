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
    for (const TeacherLesson &lesson : lessons) {
        auto group = std::ranges::find_if(
            given, [&](const QList<TeacherLesson> &other) { return sameLessonTogether(other.first(), lesson); });
        if (group == given.end())
            given.append({lesson});
        else
            group->append(lesson);
    }
    return given;
}

void forEachTaughtLesson(const QList<SchoolClass> &classes, const TeacherAssignment &assignment,
                         const TaughtLessonVisitor &visit)
{
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        // A week writes a few subjects many times: each looked up once.
        QHash<QString, QStringList> teachersOf;
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString subject = schoolClass->plan.cell(subjectColumn(day), lesson);
                auto known = teachersOf.constFind(subject);
                if (known == teachersOf.cend())
                    known = teachersOf.insert(subject, assignment.teachersOf(schoolClass->name, subject));
                const QStringList &teachers = *known;
                if (!teachers.isEmpty())
                    visit(day, lesson, teachers,
                          {schoolClass->name, subject.trimmed(),
                           schoolClass->plan.cell(roomColumn(day), lesson).trimmed()});
            }
        }
    }
}

QList<TeacherWeek> teacherWeeks(const QList<SchoolClass> &classes, const TeacherAssignment &assignment)
{
    QList<TeacherWeek> weeks(assignment.teachers().size());
    QHash<QString, qsizetype> byKey;
    for (qsizetype i = 0; i < weeks.size(); ++i) {
        weeks[i].teacher = assignment.teachers()[i];
        byKey.insert(teacherKey(weeks[i].teacher.shortName), i);
    }
    forEachTaughtLesson(classes, assignment,
                        [&](int day, int lesson, const QStringList &teachers, const TeacherLesson &given) {
                            for (const QString &teacher : teachers) {
                                const auto week = byKey.constFind(teacherKey(teacher));
                                if (week != byKey.cend())
                                    weeks[*week].at(day, lesson).append(given);
                            }
                        });
    return weeks;
}

QString lessonGivenText(const QList<TeacherLesson> &given)
{
    QStringList classes;
    for (const TeacherLesson &lesson : given)
        classes.append(lesson.className);
    return classes.join(QStringLiteral(", ")) + u' ' + given.first().subject;
}

QString teacherLessonsText(const QList<TeacherLesson> &lessons)
{
    QStringList texts;
    for (const QList<TeacherLesson> &group : lessonsGiven(lessons)) {
        QString text = lessonGivenText(group);
        if (!group.first().room.isEmpty())
            text += QStringLiteral(" (") + group.first().room + u')';
        texts.append(text);
    }
    return texts.join(QStringLiteral("; "));
}

CellBlock teacherWeekBlock(const TeacherWeek &week, const QStringList &hours)
{
    return weekBlock(hours, [&](int day, int lesson) { return teacherLessonsText(week.at(day, lesson)); });
}

QString teacherWeekTitle(const Teacher &teacher)
{
    return QStringLiteral("Nauczyciel: ") + teacherTitle(teacher);
}
