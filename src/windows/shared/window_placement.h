#pragma once

class QWidget;

// Centres a top-level window on its screen's available area, frame included.
// The frame's size is known only once the window manager has framed the
// shown window, so the window is placed by its client area first and moved
// once more when its frame first becomes known.
void centreOnScreen(QWidget &window);
