#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// The commands of tabulo-plan. Each reads the working folder `folder` (its
// PLAN, and FONT for the print font) and never writes there; it reports to
// `out`, tells each error as one line on `err` and returns the exit code.
// Plan files that cannot be read are told on `err` and left out.
enum PlanExitCode {
    ExitDone = 0,
    ExitRoomClashes = 1, // sale found clashes
    ExitUsage = 2,       // a wrong command line
    ExitFiles = 3,       // a folder or file that cannot be read or written
};

// sale: each room held by several classes at one lesson, one line each, or
// "Brak kolizji sal.".
int listRoomClashes(const QString &folder, QTextStream &out, QTextStream &err);

// pdf: every class, one landscape A4 page each, into the file at `pdfPath`.
int writeSchoolPdf(const QString &pdfPath, const QString &folder, QTextStream &err);

// www: the web pages of every class into the folder `siteFolder`.
int writeSchoolPages(const QString &siteFolder, const QString &folder, QTextStream &err);

// tsv: the class's 13 lessons by 15 columns as the grid copies them.
int writeClassTsv(const QString &className, const QString &folder, QTextStream &out, QTextStream &err);

// The whole command line, the program's name first: the options, then the
// command and its arguments.
int runTabuloPlan(const QStringList &arguments, QTextStream &out, QTextStream &err);
