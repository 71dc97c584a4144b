#pragma once

#include <QString>

// The Polish name days of a date (month 1 to 12, day 1 to 31): usually two
// given names separated by a comma, or a feast. Impossible dates (30 February,
// 31 April ...) and numbers outside the calendar give the empty text.
QString nameDays(int month, int day);
