#pragma once

#include "core/school/school.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Test schools written as small tables of classes and cells, made into plans
// in memory or into a working folder's plan files, which lie where the
// core's own path rule (planPath) puts them.

// A plan's cell by its grid column and row: column 0 holds the hours, day
// d's subject lies in subjectColumn(d) and its room in roomColumn(d).
struct Cell {
    int column;
    int row;
    QString text;
};

// A class's plan. The name is the plan file's ("10A"); the record names the
// level and the section as the class boxes save them: the name's leading
// digits and the rest ("10" and "A"; "1" alone is a level without a section,
// so no class). Each lesson is written "day/lesson subject@room", day 0
// being Monday: "0/1 Fizyka@12", "4/13 @lab"; without "@" it has no room.
// The hours fill column 0 from row 1; any other cell is given as it is.
struct ClassPlan {
    QString name;
    QStringList lessons = {};
    QStringList hours = {};
    QList<Cell> cells = {};
};

// A school's plan files: its classes, and the classes whose file is too
// short to be read ("Read beyond end of file").
struct SchoolPlans {
    QList<ClassPlan> classes = {};
    QStringList unreadable = {};
};

TPlanRecord planRecord(const ClassPlan &plan);
SchoolClass schoolClass(const ClassPlan &plan);

// The classes in the order given, none unreadable.
School schoolOf(const QList<ClassPlan> &classes);

// The names of the classes, in the order given.
QStringList classNames(const QList<ClassPlan> &classes);

// Writes the school's plan files into the working folder's PLAN, which is
// made if missing; a file of the same name is replaced.
void writeSchool(const QString &workingFolder, const SchoolPlans &school);

// Writes a class's plan file with the bytes as they are, PLAN made if missing.
void writePlanFile(const QString &workingFolder, const QString &className, const QByteArray &bytes);
