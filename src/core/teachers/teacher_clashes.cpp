/*
 * Finds rooms and teachers booked twice at one time, and answers the grid's busy checks from a
 * precomputed index. taughtTogether decides when several classes at one time are one shared
 * lesson, so that neither room nor teacher counts as clashing. TeacherBookings indexes the other
 * classes' lessons by slot and teacher once, so later busyText and roomSharedTogether calls need
 * no scan of the plans.
 */
#include "core/teachers/teacher_clashes.h"

#include "core/school/school_texts.h"

#include <QSet>

#include <algorithm>

namespace {

// day * Rows + lesson is unique per slot: with 13 rows, Monday lesson 13 gives 13 and Tuesday
// lesson 1 gives 14. The newline keeps the number apart from the teacher's key.
QString slotKey(int day, int lesson, QStringView teacher)
{
    return QString::number(day * TPlanRecord::Rows + lesson) + u'\n' + teacherKey(teacher);
}

QSet<QString> teacherKeys(const TeacherAssignment &assignment, QStringView className, QStringView subject)
{
    QSet<QString> keys;
    for (const QString &teacher : assignment.teachersOf(className, subject))
        keys.insert(teacherKey(teacher));
    return keys;
}

} // namespace

bool taughtTogether(const TeacherAssignment &assignment, const QList<RoomUse> &uses)
{
    // Empty is never taught together.
    if (uses.isEmpty())
        return false;
    const QString subject = schoolTextKey(uses.first().subject);
    // Starts from the first class's teachers and keeps only those who teach the subject in every
    // class, so a single teacher shared by all of them is enough. A differing subject ends the
    // check at once.
    QSet<QString> common = teacherKeys(assignment, uses.first().className, uses.first().subject);
    for (const RoomUse &use : uses) {
        if (schoolTextKey(use.subject) != subject)
            return false;
        common.intersect(teacherKeys(assignment, use.className, use.subject));
    }
    return !common.isEmpty();
}

SchoolClashes findSchoolClashes(const QList<SchoolClass> &classes, const TeacherAssignment &assignment)
{
    SchoolClashes clashes;
    for (const RoomClash &clash : findClashes(classes)) {
        // A room clash is kept only when its classes are not one shared lesson.
        if (!taughtTogether(assignment, clash.uses))
            clashes.rooms.append(clash);
    }
    const QList<TeacherWeek> weeks = teacherWeeks(classes, assignment);
    // Day, then lesson, then week order gives the teacher clashes the order the header promises.
    for (int day = 0; day < DaysInWeek; ++day) {
        for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
            for (const TeacherWeek &week : weeks) {
                if (week.clashAt(day, lesson))
                    clashes.teachers.append({week.teacher.shortName, day, lesson, week.at(day, lesson)});
            }
        }
    }
    return clashes;
}

TeacherBookings::TeacherBookings(const QList<SchoolClass> &classes, const TeacherTables &tables, const QString &leftOut)
    : m_assignment(tables)
{
    const QString onScreen = classKey(leftOut);
    forEachTaughtLesson(classes, m_assignment,
                        [&](int day, int lesson, const LessonTeachers &teachers, const TeacherLesson &given) {
                            // The left-out class is matched by classKey, so its lessons never mark
                            // the grid against themselves.
                            if (classKey(given.className) == onScreen)
                                return;
                            // A lesson with several teachers is booked under each one's slot.
                            for (const QString &teacher : teachers.names)
                                m_lessons[slotKey(day, lesson, teacher)].append(given);
                        });
}

QString TeacherBookings::busyText(int day, int lesson, QStringView className, QStringView subject,
                                  QStringView room) const
{
    // Subject and room are trimmed to match stored lessons; the class name is used as given.
    const TeacherLesson typed{className.toString(), subject.trimmed().toString(), room.trimmed().toString()};
    QStringList lines;
    for (const QString &teacher : m_assignment.teachersOf(className, subject)) {
        QList<RoomUse> elsewhere;
        for (const TeacherLesson &other : m_lessons.value(slotKey(day, lesson, teacher))) {
            // A lesson taught together with the typed one is not another place to be.
            if (!sameLessonTogether(other, typed))
                elsewhere.append({other.className, other.subject});
        }
        if (!elsewhere.isEmpty())
            lines.append(QStringLiteral("Nauczyciel ") + teacher + QStringLiteral(" uczy w tym czasie: ")
                         + roomUsesText(elsewhere));
    }
    return lines.join(u'\n');
}

bool TeacherBookings::roomSharedTogether(QStringView className, QStringView subject, const QList<RoomUse> &others) const
{
    if (others.isEmpty())
        return false;
    // The class's own use is put first, so the subject checked against the others is the one
    // typed.
    QList<RoomUse> uses{{className.toString(), subject.trimmed().toString()}};
    return taughtTogether(m_assignment, uses + others);
}
