#pragma once

#include "core/school/school.h"

#include <QList>
#include <QString>
#include <QStringList>

// How many lessons a week each class has of each subject: every subject cell
// of the days' columns that is not blank counts one. Subjects are told apart
// as the school's texts are (school_texts.h).
struct SubjectHours {
    struct ClassHours {
        QString className;
        QList<int> counts; // one per subject, in the subjects' order
        int total = 0;
    };
    QStringList subjects;      // in natural order, each in its commonest spelling
    QList<ClassHours> classes; // in classOrder, each class once
};

SubjectHours countSubjectHours(const QList<SchoolClass> &classes);

// The table as a spreadsheet takes it: tab-separated lines, the first
// "Klasa", the subjects and "Razem", then a line for each class.
QString subjectHoursText(const SubjectHours &hours);
