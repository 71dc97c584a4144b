#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The pages of a PDF file as Qt writes it, uncompressed dictionaries: each
// page's "/Type /Page", and the page tree's "/Type /Pages" that begins alike.
inline qsizetype pdfPageCount(const QByteArray &pdf)
{
    return pdf.count("/Type /Page") - pdf.count("/Type /Pages");
}

// Each page's orientation by its media box, "landscape" or "portrait".
inline QStringList pdfOrientations(const QByteArray &pdf)
{
    static const QRegularExpression mediaBox(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    QStringList orientations;
    for (const QRegularExpressionMatch &box : mediaBox.globalMatch(QString::fromLatin1(pdf)))
        orientations << (box.captured(1).toDouble() > box.captured(2).toDouble() ? "landscape" : "portrait");
    return orientations;
}
