#pragma once

#include "core/school/school.h"

#include <QByteArray>
#include <QString>

struct PrintFontState;

// The whole school as one PDF document: every class on a page of its own
// as printSchool prints it, on A4 at 600 dpi, titled "Plan lekcji" and
// naming `creator` as the program that made it.
QByteArray schoolPdf(const School &school, const PrintFontState &font, const QString &creator);
