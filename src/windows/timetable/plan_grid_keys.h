#pragma once

class QEvent;

// The keys that the timetable grid and its cell editor treat as their own
// (plan_grid_keys.cpp also holds the grid's key handling).

// A press of Enter or the keypad's Enter, with or without Shift: it ends an
// edit and moves to the next lesson, or with Shift the previous one.
bool isEnterKey(const QEvent *event);
