#pragma once

#include <QString>
#include <QTextStream>

#include <functional>

// Runs a command of tabulo-plan with its output and errors caught.
struct Run {
    QString out;
    QString err;
    int code = -1;

    explicit Run(const std::function<int(QTextStream &out, QTextStream &err)> &command)
    {
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        code = command(outStream, errStream);
    }
};
