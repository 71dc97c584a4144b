#pragma once

#include <QStringList>

class QTextStream;

// The whole command line, the program's name first: the options, then the
// command and its arguments, then the working folder (the current one when
// not given). Runs the command that the table names, or tells on `err` what
// is wrong with the command line; gives the exit code. Text on `out` that
// does not reach the system (a full disk, a closed stream) is told and makes
// the code 3.
int runTabuloPlan(const QStringList &arguments, QTextStream &out, QTextStream &err);
