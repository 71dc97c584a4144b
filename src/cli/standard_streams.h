#pragma once

// Standard input, output and error as the program was started with them:
// the one place that knows how the platform hands them over.

// Each of the three that the program was started without (closed) gets a
// handle that takes no writing, before any file is opened: no file the
// program opens then takes its number and receives what was meant for the
// terminal, and every write to it fails.
void holdClosedStandardStreams();

// Whether standard output was closed when the program started.
bool standardOutputClosed();
