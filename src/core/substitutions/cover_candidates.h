#pragma once

#include "core/substitutions/substitution_day.h"
#include "core/teachers/teacher_weeks.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// The lessons the day's absent teachers would have given on the date's
// weekday, by lesson and then in the absences' order, classes taught
// together as one lesson. A class away needs no cover: a lesson whose
// classes are all away is not listed, and one of several classes lists
// those still there. A lesson the day already lists keeps its cover.
QList<LessonToCover> lessonsToCover(const QList<TeacherWeek> &weeks, const SubstitutionDay &day);

// A teacher who may take a lesson, and why in that place of the ranking.
struct CoverCandidate {
    QString teacher;             // short name
    bool inSchoolAnyway = false; // a lesson of their own before it and after it that day
    bool teachesSubject = false; // the lesson's subject in any class
    int monthHours = 0;          // substitutions taken so far in the month
    QString reason;              // "lekcje przed i po; uczy: Fizyka; zastępstw w miesiącu: 3"
};

// Who may take the day's lessons, with what it needs of the teachers' weeks
// worked out once.
class CoverCandidates {
public:
    explicit CoverCandidates(const QList<TeacherWeek> &weeks);

    // Who may take the day's lesson at `index`: each teacher of the table
    // who is present then, has no lesson of their own then (a class away
    // frees its teacher) and covers no other of the day's lessons then, so
    // that nobody is booked twice. First those in school that day anyway,
    // then those who teach the subject, then the fewest substitutions in the
    // month (`monthHours`, by teacherKey), then the teachers' order.
    QList<CoverCandidate> of(const SubstitutionDay &day, qsizetype index, const QHash<QString, int> &monthHours) const;

private:
    const QList<TeacherWeek> &m_weeks;
    QStringList m_keys;              // each week's teacher's teacherKey
    QList<QSet<QString>> m_subjects; // each week's subjects' keys
};
