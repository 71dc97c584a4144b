#pragma once

#include "cli/plan_options.h"

#include <QString>
#include <QStringList>

class QTextStream;

// One command of tabulo-plan as its own file under commands/ makes it: all
// that the parser, the help and the run need to know of it.
struct Command {
    // The work: the arguments in the order `arguments` and `optional` name
    // them (those not given left out), the working folder and the options
    // read; gives the exit code.
    using Run = int (*)(const QStringList &arguments, const QString &folder, const PlanOptions &options,
                        QTextStream &out, QTextStream &err);

    // Those set to {} a command's initializer may leave out.
    QString name;
    QStringList arguments = {}; // those it needs, by the names the help gives them
    QStringList optional = {};  // those it may be given after them
    // The option with which the optional ones are not given, so that a word
    // after the needed ones is the folder; empty for none.
    QString optionalOmittedWith = {};
    QString neededOptions = {}; // as its synopsis shows the options it cannot go without
    QStringList options = {};   // the long options it takes (commandOptions)
    // The option with which it writes in the working folder; empty when it
    // never writes there.
    QString writesWorkingFolderWith = {};
    QString help; // what it does, in Polish, for --help
    Run run;
};
