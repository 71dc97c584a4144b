#pragma once

#include "cli/command.h"

#include <QList>

// Every command, in the order the help lists them.
const QList<Command> &commandTable();
