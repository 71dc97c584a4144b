#pragma once

class QWidget;

// Hands what the program has asked of the window system so far (a window's
// opacity, say) to it now and waits until it has been carried out, instead
// of leaving it queued with whatever comes next. Handles no event.
void flushToWindowSystem();

// Asks the window manager for a title bar and a border on the window and no
// buttons in them. Qt says so of the window's functions only (it can be
// moved, not closed, minimised or maximised), which leaves managers that
// draw by the decorations adding every button; this says it of both. Some
// managers keep a close button whatever a window asks.
void askForTitleWithoutButtons(QWidget &window);
