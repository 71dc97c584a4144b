#pragma once

#include "core/school/school.h"
#include "core/teachers/teacher_files.h"
#include "core/web/school_site.h"

#include <QDate>

#include <functional>

class QWidget;
class UserDialogs;

// Writes the school's site as "Strony WWW planu szkoły..." does, the day
// `today` on its pages: asks whether to leave out the plans that cannot be
// read, what the site holds (askSiteChoice; `readTeachers` reads the
// teachers' tables when their pages are asked for), the folder (each
// refusal said, the dialog opened again) and about files the program did
// not write; then writes it with the substitutions' pages and says how it
// went. Nothing is written without a class.
void publishSchoolSite(UserDialogs &dialogs, QWidget *window, const School &school, QDate today,
                       const std::function<TeacherTablesRead()> &readTeachers, const SiteSubstitutions &substitutions);
