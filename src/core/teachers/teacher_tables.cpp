/*
 * Gives the teacher tables their lookup keys and their index. teacherKey, classKey and lessonKey
 * all go through schoolTextKey, so differently written names meet. TeacherAssignment is built once
 * from the tables. It holds the teachers by key and maps each lesson key to the short names
 * assigned to it, and teachersOf, teacher and indexOf answer from these.
 */
#include "core/teachers/teacher_tables.h"

#include "core/school/school_texts.h"

QString teacherKey(QStringView shortName)
{
    return schoolTextKey(shortName);
}

QString classKey(QStringView className)
{
    return schoolTextKey(className);
}

QString lessonKey(QStringView className, QStringView subject)
{
    // The class key, a line break, then the subject key; "1A" with "Fizyka " and "1a" with
    // "fizyka" give one key when schoolTextKey makes them equal.
    return classKey(className) + u'\n' + schoolTextKey(subject);
}

TeacherAssignment::TeacherAssignment(const TeacherTables &tables)
{
    for (const Teacher &teacher : tables.teachers) {
        const QString key = teacherKey(teacher.shortName);
        // Teachers with a blank key are left out, and of several with one key the first wins, so
        // m_byKey's values stay valid places in m_teachers.
        if (key.isEmpty() || m_byKey.contains(key))
            continue;
        m_byKey.insert(key, m_teachers.size());
        m_teachers.append(teacher);
    }
    for (const AssignmentRow &row : tables.assignment) {
        const QString key = teacherKey(row.teacher);
        // A row without a teacher or a subject assigns nothing.
        if (key.isEmpty() || schoolTextKey(row.subject).isEmpty())
            continue;
        const Teacher *known = teacher(key);
        // The table's spelling wins: a row naming "kw " for a table teacher "KW" is stored as
        // "KW"; a teacher the table lacks is stored as the row writes it, trimmed.
        const QString shortName = known ? known->shortName : row.teacher.trimmed();
        QStringList &teachers = m_lessons[lessonKey(row.className, row.subject)];
        // Repeated rows for one class, subject and teacher add the name once.
        if (!teachers.contains(shortName))
            teachers.append(shortName);
    }
}

QStringList TeacherAssignment::teachersOf(QStringView className, QStringView subject) const
{
    return m_lessons.value(lessonKey(className, subject));
}

const Teacher *TeacherAssignment::teacher(QStringView shortName) const
{
    const auto found = m_byKey.constFind(teacherKey(shortName));
    // The pointer points into m_teachers, which the constructor alone fills.
    return found == m_byKey.cend() ? nullptr : &m_teachers[*found];
}

QString teacherTitle(const Teacher &teacher)
{
    const QString name = teacher.fullName.trimmed();
    // "Anna Kowalska (KW)"; a full name of blanks only gives "KW".
    return name.isEmpty() ? teacher.shortName : name + QStringLiteral(" (") + teacher.shortName + u')';
}
