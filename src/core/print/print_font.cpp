/*
 * Reads and stores the print-font record in the FONT folder under the working folder. PrintFont
 * owns one PrintFontState and the file's path. read refreshes both the record and its working face
 * and size, while readRecord refreshes only the record. store writes a confirmed choice to the
 * file and then copies it into the state.
 */
#include "core/print/print_font.h"

#include "core/shared/record_file.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>

QString fontFilePath(const QString &workingFolder, const QString &name)
{
    return workingFolder + QStringLiteral("/FONT/") + name;
}

bool readFontRecord(PrintFontState &font, const QString &path)
{
    // Without a file, false is returned and the state is left untouched.
    if (!QFileInfo::exists(path))
        return false;
    // The read is asked for exactly one record's worth of bytes.
    font.record = TFontRecord::fromBytes(recordfile::read(path, TFontRecord::Size));
    return true;
}

void CzytajFonty(PrintFontState &font, const QString &path)
{
    if (!readFontRecord(font, path))
        return;
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.pointSize();
}

void applyRecordFont(QFont &font, const QString &face, int points, quint8 style)
{
    if (!face.isEmpty())
        font.setFamily(face);
    // A size of 0 or less takes the application font's point size.
    font.setPointSize(points > 0 ? points : QGuiApplication::font().pointSize());
    font.setBold(style & TFontRecord::Bold);
    font.setItalic(style & TFontRecord::Italic);
    font.setUnderline(style & TFontRecord::Underline);
    font.setStrikeOut(style & TFontRecord::StrikeOut);
}

void storeChoice(PrintFontState &font, const FontChoice &choice, const QString &path)
{
    // The choice is set on a copy of the current record, so bytes nobody interprets are written
    // back unchanged.
    TFontRecord record = font.record;
    record.setColour(choice.colour);
    record.setFaceName(choice.face);
    record.setPointSize(choice.pointSize);
    record.setStyle(choice.style);
    recordfile::write(path, record.bytes());
    font.record = record;
    // The face is read back from the record, so the working copy holds the name as cut to 60
    // characters.
    font.printFaceName = record.faceName();
    font.printSize = record.pointSize();
}

PrintFont::PrintFont(const QString &workingFolder)
    : m_path(fontFilePath(workingFolder, FontFileName))
{
}

void PrintFont::read()
{
    CzytajFonty(m_state, m_path);
}

const PrintFontState &PrintFont::forPrinting()
{
    read();
    return m_state;
}

std::optional<TFontRecord> PrintFont::readRecord()
{
    // Only the record changes here; the working copies keep their last values.
    if (!readFontRecord(m_state, m_path))
        return std::nullopt;
    return m_state.record;
}

void PrintFont::store(const FontChoice &choice)
{
    storeChoice(m_state, choice, m_path);
}
