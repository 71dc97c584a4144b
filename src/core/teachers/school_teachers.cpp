/*
 * Gives empty tables and no problems for any folder and school.
 */
#include "core/teachers/school_teachers.h"

SchoolTeachers readSchoolTeachers(const QString &, const School &)
{
    return {};
}
