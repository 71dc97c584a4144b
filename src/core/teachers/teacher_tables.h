#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The school's teachers and who teaches what (the yearly assignment of
// teachers to classes), as two tables beside the plans. The plans hold no
// teacher: a lesson's teachers are those the assignment gives its class and
// subject.

// A teacher's weekly teaching load when the table gives none.
inline constexpr int DefaultTeachingLoad = 18;

struct Teacher {
    QString shortName;              // "KW": unique, letter case and blanks at the ends aside
    QString fullName;               // "Anna Kowalska"
    int load = DefaultTeachingLoad; // lessons a week

    friend bool operator==(const Teacher &, const Teacher &) = default;
};

// One row of the assignment: the teacher teaches the subject in the class.
// Several rows for one class and subject are a lesson taught in groups, each
// group by its teacher.
struct AssignmentRow {
    QString className; // "1A", as the plan's file is named
    QString subject;   // as written in the plans
    QString teacher;   // a teacher's short name

    friend bool operator==(const AssignmentRow &, const AssignmentRow &) = default;
};

struct TeacherTables {
    QList<Teacher> teachers;         // in the table's order
    QList<AssignmentRow> assignment; // in the table's order

    friend bool operator==(const TeacherTables &, const TeacherTables &) = default;
};

// What tells a teacher's short name or a class's name apart: blanks at the
// ends and letter case aside, and what does not show, as for subjects
// (schoolTextKey).
QString teacherKey(QStringView shortName);
QString classKey(QStringView className);
// What tells a class's subject apart: the class's key and the subject's.
QString lessonKey(QStringView className, QStringView subject);

// The assignment looked up in constant time: which teachers teach a class's
// subject, the subject matched as the school's texts are (school_texts.h),
// so that "fizyka " in a plan is the assignment's "Fizyka".
class TeacherAssignment {
public:
    explicit TeacherAssignment(const TeacherTables &tables);

    // The short names of the teachers of the subject in the class, in the
    // assignment's order, each as the teachers' table writes it (or as the
    // assignment does, for one the table lacks); none for an empty subject
    // or one no row assigns.
    QStringList teachersOf(QStringView className, QStringView subject) const;
    // The teacher's place in teachers(), or -1 for one the table lacks.
    qsizetype indexOf(QStringView shortName) const { return m_byKey.value(teacherKey(shortName), -1); }
    // The teacher of the short name, or null for one the table lacks.
    const Teacher *teacher(QStringView shortName) const;
    // The teachers in the table's order, each short name once.
    const QList<Teacher> &teachers() const { return m_teachers; }

private:
    QList<Teacher> m_teachers;
    QHash<QString, qsizetype> m_byKey;     // teacherKey to index in m_teachers
    QHash<QString, QStringList> m_lessons; // classKey + '\n' + subject key
};

// "Anna Kowalska (KW)", or the short name alone for a teacher without a
// full name.
QString teacherTitle(const Teacher &teacher);
