/*
 * Lists the lessons the day's absences leave uncovered, and ranks the teachers who may take one.
 * Both read a teacher's week at the date's weekday through ownLessons, which drops classes away.
 * CoverCandidates keeps a reference to the weeks it was given, so they must outlive it. It works
 * out each week's teacher key and subject keys once, at the same index as the week. of() then
 * filters by heldElsewhere and own lessons, scores each teacher left and sorts.
 */
#include "core/substitutions/cover_candidates.h"

#include "core/school/school_texts.h"
#include "core/teachers/teacher_tables.h"

#include <algorithm>

namespace {

int weekday(const SubstitutionDay &day)
{
    // dayOfWeek counts Monday as 1, so Monday is index 0 and Sunday index 6.
    return day.date.dayOfWeek() - 1;
}

// The teacher's own lessons given at that lesson of the day, those of
// classes away left out.
QList<TeacherLesson> ownLessons(const TeacherWeek &week, const SubstitutionDay &day, int lesson)
{
    const QList<TeacherLesson> &lessons = week.at(weekday(day), lesson);
    // With no class away the list is returned as it is, without copying or checking each class.
    if (day.classesAway.isEmpty())
        return lessons;
    QList<TeacherLesson> own;
    for (const TeacherLesson &given : lessons) {
        if (!day.away(given.className, lesson))
            own.append(given);
    }
    return own;
}

bool teachesAt(const TeacherWeek &week, const SubstitutionDay &day, int from, int to)
{
    // An empty range, such as 1 to 0 for the first lesson, gives false.
    for (int lesson = from; lesson <= to; ++lesson) {
        if (!ownLessons(week, day, lesson).isEmpty())
            return true;
    }
    return false;
}

// The teachers, by teacherKey, who may not take the day's lesson at
// `index`: absent then, or covering another lesson then.
QSet<QString> heldElsewhere(const SubstitutionDay &day, qsizetype index)
{
    const int lesson = day.lessons[index].lesson;
    QSet<QString> held;
    for (const TeacherAbsence &absence : day.absences) {
        if (absence.at(lesson))
            held.insert(teacherKey(absence.teacher));
    }
    for (qsizetype i = 0; i < day.lessons.size(); ++i) {
        const LessonToCover &other = day.lessons[i];
        // The lesson at `index` is skipped, so its own current substitute stays a candidate. Only
        // a Substitute cover books a teacher, while Cancelled and Joined covers book nobody.
        if (i != index && other.lesson == lesson && other.cover.kind == Cover::Kind::Substitute)
            held.insert(teacherKey(other.cover.teacher));
    }
    return held;
}

QString reasonOf(const CoverCandidate &candidate, const QString &subject)
{
    QStringList parts;
    if (candidate.inSchoolAnyway)
        parts << QStringLiteral("lekcje przed i po");
    if (candidate.teachesSubject)
        parts << QStringLiteral("uczy: ") + subject;
    parts << QStringLiteral("zastępstw w miesiącu: ") + QString::number(candidate.monthHours);
    return parts.join(QStringLiteral("; "));
}

} // namespace

QList<LessonToCover> lessonsToCover(const QList<TeacherWeek> &weeks, const SubstitutionDay &day)
{
    QList<LessonToCover> lessons;
    // Lessons form the outer loop and absences the inner one, which gives the list's order: by
    // lesson, then in the absences' order.
    for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
        for (const TeacherAbsence &absence : day.absences) {
            if (!absence.at(lesson))
                continue;
            // An absent teacher with no week in the table has nothing to cover and is skipped.
            const auto week = std::ranges::find_if(weeks, [&](const TeacherWeek &w) {
                return teacherKey(w.teacher.shortName) == teacherKey(absence.teacher);
            });
            if (week == weeks.end())
                continue;
            // Each group from lessonsGiven becomes one lesson, its subject and room taken from the
            // group's first entry and its classes from every entry.
            for (const QList<TeacherLesson> &given : lessonsGiven(ownLessons(*week, day, lesson))) {
                LessonToCover due{lesson, week->teacher.shortName, {}, given.first().subject, given.first().room, {}};
                for (const TeacherLesson &one : given)
                    due.classes.append(one.className);
                // A teacher named absent twice still has each lesson once.
                if (std::ranges::any_of(lessons, [&](const LessonToCover &listed) { return listed.sameLesson(due); }))
                    continue;
                // A lesson the day already holds, matched by sameLesson, brings its cover along,
                // so rebuilding the list after a new absence keeps the choices made.
                const auto kept = std::ranges::find_if(
                    day.lessons, [&](const LessonToCover &listed) { return listed.sameLesson(due); });
                if (kept != day.lessons.end())
                    due.cover = kept->cover;
                lessons.append(due);
            }
        }
    }
    return lessons;
}

CoverCandidates::CoverCandidates(const QList<TeacherWeek> &weeks)
    : m_weeks(weeks)
{
    for (const TeacherWeek &week : weeks) {
        m_keys.append(teacherKey(week.teacher.shortName));
        QSet<QString> &subjects = m_subjects.emplaceBack();
        for (const QList<TeacherLesson> &lessons : week.lessons) {
            for (const TeacherLesson &given : lessons)
                subjects.insert(schoolTextKey(given.subject));
        }
    }
}

QList<CoverCandidate> CoverCandidates::of(const SubstitutionDay &day, qsizetype index,
                                          const QHash<QString, int> &monthHours) const
{
    const LessonToCover &due = day.lessons[index];
    const QString subject = schoolTextKey(due.subject);
    const QSet<QString> held = heldElsewhere(day, index);
    QList<CoverCandidate> candidates;
    for (qsizetype i = 0; i < m_weeks.size(); ++i) {
        const TeacherWeek &week = m_weeks[i];
        // held rules out absence and a booking elsewhere, and ownLessons rules out teaching then;
        // a class away frees the teacher.
        if (held.contains(m_keys[i]) || !ownLessons(week, day, due.lesson).isEmpty())
            continue;
        CoverCandidate candidate{week.teacher.shortName,
                                 teachesAt(week, day, 1, due.lesson - 1)
                                     && teachesAt(week, day, due.lesson + 1, TPlanRecord::Rows),
                                 m_subjects[i].contains(subject),
                                 monthHours.value(m_keys[i]),
                                 {}};
        candidate.reason = reasonOf(candidate, due.subject);
        candidates.append(candidate);
    }
    // Negated flags put true before false, and stable_sort keeps the weeks' order among equals.
    // The first field decides first, so (in school, no subject, 5) comes before (not in school,
    // subject, 0).
    std::ranges::stable_sort(candidates, [](const CoverCandidate &a, const CoverCandidate &b) {
        return std::tuple(!a.inSchoolAnyway, !a.teachesSubject, a.monthHours)
               < std::tuple(!b.inSchoolAnyway, !b.teachesSubject, b.monthHours);
    });
    return candidates;
}
