#pragma once

#include "core/teachers/teacher_weeks.h"
#include "core/timetable/cell_block_text.h"

#include <QList>
#include <QString>
#include <QStringList>

// How many lessons a week each teacher gives, against the teaching load.
// Classes taught together are one lesson given; a clash counts each lesson.
struct TeacherHours {
    struct Row {
        Teacher teacher;
        int lessons = 0;     // lessons given a week
        QList<int> perClass; // lessons of each class, in the classes' order
        // Above the load: overtime; below it: hours missing.
        int difference() const { return lessons - teacher.load; }
    };
    QStringList classes; // every class a teacher teaches, in classOrder
    QList<Row> teachers; // in the teachers' table's order
};

TeacherHours countTeacherHours(const QList<TeacherWeek> &weeks);

// The table's cells: a line "Nauczyciel", "Imię i nazwisko", "Lekcje",
// "Pensum", "Różnica" and the classes, then a line for each teacher, the
// difference signed ("+2", "-3", "0").
CellBlock teacherHoursBlock(const TeacherHours &hours);

// The table as a spreadsheet takes it: teacherHoursBlock's lines
// tab-separated.
QString teacherHoursText(const TeacherHours &hours);
