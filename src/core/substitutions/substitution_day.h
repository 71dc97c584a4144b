#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One school day's substitutions: who is absent, which classes are away, and
// how each lesson of the absent teachers is covered.

// A teacher absent for the whole day or for some of its lessons.
struct TeacherAbsence {
    QString teacher;    // short name
    QList<int> lessons; // grid rows 1 to 13; none: the whole day

    bool at(int lesson) const { return lessons.isEmpty() || lessons.contains(lesson); }
    friend bool operator==(const TeacherAbsence &, const TeacherAbsence &) = default;
};

// A class away (a trip): its lessons need no cover and free their teachers.
struct ClassAway {
    QString className;
    QList<int> lessons; // none: the whole day

    bool at(int lesson) const { return lessons.isEmpty() || lessons.contains(lesson); }
    friend bool operator==(const ClassAway &, const ClassAway &) = default;
};

// How a lesson of an absent teacher is covered.
struct Cover {
    enum class Kind { Open, Substitute, Cancelled, Joined };
    Kind kind = Kind::Open;
    QString teacher;    // the substitute's short name, for Substitute
    QString joinedWith; // the class whose lesson the classes join, for Joined

    friend bool operator==(const Cover &, const Cover &) = default;
};

// A lesson an absent teacher would have given: classes taught together are
// one lesson.
struct LessonToCover {
    int lesson = 0;        // grid row 1 to 13
    QString absentTeacher; // short name
    QStringList classes;   // in classOrder
    QString subject;
    QString room;
    Cover cover;

    // Whether it is the same lesson of the same teacher, covered or not:
    // at the same time, with a class in common (a class gone away since
    // leaves the others' lesson as it was).
    bool sameLesson(const LessonToCover &other) const;
    friend bool operator==(const LessonToCover &, const LessonToCover &) = default;
};

struct SubstitutionDay {
    QDate date;
    QList<TeacherAbsence> absences;
    QList<ClassAway> classesAway;
    QList<LessonToCover> lessons; // by lesson, then in the absences' order

    // The absence of the teacher at the lesson, or of none.
    bool absent(QStringView teacher, int lesson) const;
    bool away(QStringView className, int lesson) const;
    friend bool operator==(const SubstitutionDay &, const SubstitutionDay &) = default;
};

// How a cover is written in the day's file and on its list: the
// substitute's short name, "odwołana", "łączona z 2B", or "".
inline const QString CancelledCover = QStringLiteral("odwołana");
inline const QString JoinedCoverPrefix = QStringLiteral("łączona z ");
QString coverText(const Cover &cover);

// The day's list's title: "Zastępstwa na środę 16.12.2026".
QString substitutionsTitle(QDate date);
