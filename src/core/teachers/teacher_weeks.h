#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_tables.h"
#include "core/timetable/cell_block_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// A class's lesson as its teacher sees it.
struct TeacherLesson {
    QString className;
    QString subject; // blanks at both ends left out
    QString room;    // blanks at both ends left out; may be empty

    friend bool operator==(const TeacherLesson &, const TeacherLesson &) = default;
};

// Whether two lessons at one time are one lesson taught together: the same
// subject in the same room, the school's texts compared as school_texts.h
// tells (two classes joined for religion, a PE group of two classes). Of
// one teacher such lessons are no clash, nor is their room taken twice.
bool sameLessonTogether(const TeacherLesson &a, const TeacherLesson &b);

// The lessons of one time grouped into the lessons a teacher gives: those
// taught together form one group. Groups in the order of their first
// lesson; two or more groups are a clash.
QList<QList<TeacherLesson>> lessonsGiven(const QList<TeacherLesson> &lessons);

// A teacher's week: the lessons at each lesson of each day.
struct TeacherWeek {
    Teacher teacher;
    std::array<QList<TeacherLesson>, DaysInWeek * TPlanRecord::Rows> lessons;

    // Day 0 (Monday) to 6, lesson row 1 to 13; the lessons in classOrder.
    const QList<TeacherLesson> &at(int day, int lesson) const { return lessons[day * TPlanRecord::Rows + lesson - 1]; }
    QList<TeacherLesson> &at(int day, int lesson) { return lessons[day * TPlanRecord::Rows + lesson - 1]; }
    // Whether the teacher is due in two places then.
    bool clashAt(int day, int lesson) const { return lessonsGiven(at(day, lesson)).size() > 1; }
};

// The teachers of a lesson: their short names, and the places in the
// assignment's teachers() of those the table holds.
struct LessonTeachers {
    QStringList names;
    QList<qsizetype> known;
};

// Calls `visit` with each lesson of the classes (each class once) whose
// subject the assignment gives teachers, and those teachers.
using TaughtLessonVisitor =
    std::function<void(int day, int lesson, const LessonTeachers &teachers, const TeacherLesson &given)>;
void forEachTaughtLesson(const QList<SchoolClass> &classes, const TeacherAssignment &assignment,
                         const TaughtLessonVisitor &visit);

// The week of every teacher of the assignment's table, in the table's
// order: each lesson of the classes whose subject the assignment gives the
// teacher, with the class's room. A lesson taught in groups by several
// teachers is in each one's week.
QList<TeacherWeek> teacherWeeks(const QList<SchoolClass> &classes, const TeacherAssignment &assignment);

// A lesson given as its classes and its subject: "1A Fizyka", classes
// taught together as "1A, 1B Religia".
QString lessonGivenText(const QList<TeacherLesson> &given);

// The lessons of one time as a cell shows them: each lesson given as its
// classes, its subject and its room in brackets, "1A Fizyka (12)", classes
// taught together as "1A, 1B Religia (5)", without brackets where there is
// no room, lessons of a clash separated by "; ".
QString teacherLessonsText(const QList<TeacherLesson> &lessons);

// The teacher's week as a spreadsheet takes it: a line "Lekcja", "Godziny"
// and the days' names, then a line per lesson: its number, the school's
// hours and each day's lessons as teacherLessonsText writes them.
CellBlock teacherWeekBlock(const TeacherWeek &week, const QStringList &hours);

// The printout's and the window's title: "Nauczyciel: Anna Kowalska (KW)".
QString teacherWeekTitle(const Teacher &teacher);
