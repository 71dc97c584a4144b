#pragma once

// Hands what the program has asked of the window system so far (a window's
// opacity, say) to it now and waits until it has been carried out, instead
// of leaving it queued with whatever comes next. Handles no event.
void flushToWindowSystem();
