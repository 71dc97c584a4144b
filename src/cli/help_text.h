#pragma once

#include <QString>

// The text of --help, made from the command table and the options: the
// usage line, what the program reads, each command with its synopsis, the
// options with the commands that take them, and the exit codes.
QString helpText();
