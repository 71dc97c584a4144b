#pragma once

#include "core/substitutions/substitution_day.h"
#include "core/teachers/teacher_tables.h"

#include <QStringList>

class PrintCanvas;
struct PrintFontState;

// The day's substitutions for the staff room, on one portrait page: the title
// (substitutionsTitle), then a line per lesson to cover: its number, the
// school's hours (`hours`, lesson 1 first), the classes, the absent teacher
// and the cover (teacherTitle for a teacher of `assignment`'s table, the
// short name for another; coverText otherwise), and the room. The lines get
// lower as they get more, so that a long day still fits the page; beyond
// what a page takes at the smallest, they go on to the next page.
void printSubstitutions(PrintCanvas &canvas, const PrintFontState &font, const SubstitutionDay &day,
                        const QStringList &hours, const TeacherAssignment &assignment);
