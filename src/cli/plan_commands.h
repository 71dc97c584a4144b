#pragma once

#include "cli/command_line.h"
#include "cli/plan_options.h"
#include "core/school/room_clashes.h"
#include "core/teachers/teacher_files.h"

#include <QDate>
#include <QString>

class QTextStream;

// The commands' work, each in its file under commands/, callable without a
// command line. Each reads the working folder `folder` (its PLAN, and FONT
// for the print font) and, but zamien --zapisz, never writes there; it
// reports to `out`, tells each error as one line on `err` and returns the
// exit code (PlanExitCode). Each plan file that cannot be read is named on
// `err` with the reason.

// sale: each room held by several classes at one lesson, one line each, or
// "Brak kolizji sal."; the clashes among the plans read are told even when
// some cannot be read.
int listRoomClashes(const QString &folder, QTextStream &out, QTextStream &err);
// A room's clash as sale writes it: "Poniedziałek, lekcja 3, sala 12: 1A
// (Matematyka), 2B (Fizyka)".
QString roomClashLine(const RoomClash &clash);

// kolizje: as sale, but for the rooms shared by one lesson taught together,
// then each teacher due in two places at one lesson, "Nauczyciel KW,
// Poniedziałek, lekcja 1: 1A Fizyka (12); 2B Fizyka (14)", or "Brak
// kolizji."; what the teachers' tables hold that cannot be read is told on
// `err`. The code is 1 for any clash, as sale's, and 3 when a plan or a
// teachers' file cannot be read.
int listSchoolClashes(const QString &folder, QTextStream &out, QTextStream &err);
// The same for a school read, with its teachers' tables.
int listSchoolClashes(const School &school, const TeacherTablesRead &teachers, QTextStream &out, QTextStream &err);

// pdf: every class, one landscape A4 page each, into the output at `pdfPath`
// (see outputfile::write), or to `out`'s device for "-".
int writeSchoolPdf(const QString &pdfPath, const QString &folder, QTextStream &out, QTextStream &err,
                   const PlanOptions &options = {});

// www: the web pages of every class into the folder `siteFolder`, never a
// working folder (see writeSchoolSite).
int writeSchoolPages(const QString &siteFolder, const QString &folder, QTextStream &err,
                     const PlanOptions &options = {});

// ics: the class's lessons as classCalendar writes them, into the output at
// `icsPath` (see outputfile::write) or to `out`'s device for "-"; each lesson
// left out for its hours is named on `err`, and the code is 3 then.
int writeClassCalendar(const QString &className, const QString &icsPath, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options);

// zamien: the cells where the room or subject `from` becomes `to`, one a
// line; a `to` with characters the plans cannot hold is refused (2). With
// --zapisz, once those lines reached `out`, each changed plan is written into
// the working folder (see SchoolModel::writeRenaming): the plans written are
// named on `out`, those changed meanwhile and those that could not be
// written on `err`, the code 3 then. The plans that cannot be read stop it
// unless left out.
int renameAcrossSchool(const QString &from, const QString &to, const QString &folder, QTextStream &out,
                       QTextStream &err, const PlanOptions &options);

// tsv: the class's 13 lessons by 15 columns as the grid copies them.
int writeClassTsv(const QString &className, const QString &folder, QTextStream &out, QTextStream &err);

// sala: the room's week as roomWeekBlock gives it, tab-separated; without a
// room (or with a blank one) the school's rooms, one a line.
int writeRoomWeek(const QString &room, const QString &folder, QTextStream &out, QTextStream &err);

// godziny: the lessons a week of each subject in each class, as
// subjectHoursText writes them, for the plans that can be read.
int writeSubjectHours(const QString &folder, QTextStream &out, QTextStream &err);

// wolne: the rooms no class holds at that lesson of that day, one a line
// (see freeRooms), or "Brak wolnych sal."; the day as dayFromText reads it.
int listFreeRooms(const QString &dayText, const QString &lessonText, const QString &folder, QTextStream &out,
                  QTextStream &err);

// nauczyciele: the teachers' table, a blank line, the assignment (both with
// their headers), a blank line, then "Lekcje bez nauczyciela:" and each
// lesson of the plans read whose class and subject the assignment gives no
// teacher, tab-separated: the class, the day, the lesson and the subject.
// The files' problems are told on `err`; a file that cannot be read is 3.
int listTeacherTables(const QString &folder, QTextStream &out, QTextStream &err);

// rok: the school year kept in PLAN/rok.txt as its table, tab-separated,
// each problem of the file told on `err` (3 then); when none is kept, "brak
// ustawień" told on `err` and the proposal for the school year of `today`
// written, with the school's own days off the file holds, which, saved as
// PLAN/rok.txt, sets it.
int showSchoolYear(const QString &folder, QDate today, QTextStream &out, QTextStream &err);
