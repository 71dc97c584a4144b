#include "print/print_font.h"

#include "shared/colour_value.h"
#include "shared/controls.h"
#include "shared/record_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QTableView>

QString fontFilePath(const QString &name)
{
    return QStringLiteral("FONT/") + name;
}

bool readFontRecord(PrintFontState &font, const QString &name)
{
    const QString path = fontFilePath(name);
    if (!QFileInfo::exists(path))
        return false;
    font.record = TFontRecord::fromBytes(recordfile::read(path, TFontRecord::Size));
    return true;
}

void CzytajFonty(PrintFontState &font, const QString &name)
{
    if (!readFontRecord(font, name))
        return;
    font.printFaceName = font.record.faceName();
    font.printSize = font.record.size();
}

void applyRecordFont(QFont &font, const QString &face, int points, quint8 style)
{
    if (!face.isEmpty())
        font.setFamily(face);
    font.setPointSize(points > 0 ? points : QApplication::font().pointSize());
    font.setBold(style & TFontRecord::Bold);
    font.setItalic(style & TFontRecord::Italic);
    font.setUnderline(style & TFontRecord::Underline);
    font.setStrikeOut(style & TFontRecord::StrikeOut);
}

void UstawFontPlanu(QTableView &grid, const TFontRecord &record)
{
    QFont font = grid.font();
    applyRecordFont(font, record.faceName(), record.size(), record.style());
    const QColor colour = colourvalue::toColour(record.colour());
    // The header row has a style sheet, and a widget with one inherits
    // neither font nor colours: not the header from the grid, nor the area
    // the header draws its sections on from the header.
    QHeaderView *header = grid.horizontalHeader();
    for (QWidget *part : std::initializer_list<QWidget *>{&grid, header, header->viewport()}) {
        part->setFont(font);
        controls::setTextColor(part, colour);
    }
}
