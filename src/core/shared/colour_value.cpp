/*
 * Converts between stored 32-bit colour values and QColor. A value whose top byte is 0xFF names a
 * system colour from the application's current palette. Any other value holds red, green and blue
 * in its three low bytes.
 */
#include "core/shared/colour_value.h"

#include <QGuiApplication>
#include <QPalette>

namespace colourvalue {
namespace {

QColor systemColour(int number)
{
    // The palette is read on each call, so a palette change shows in the next conversion.
    const QPalette palette = QGuiApplication::palette();
    switch (number) {
    case 1: // desktop
    case 5: // window
        return palette.color(QPalette::Base);
    case 4:  // menu
    case 15: // button face
        return palette.color(QPalette::Button);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 16: // button shadow
        return palette.color(QPalette::Mid);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 23: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    default: // window text (8), menu text (7), caption text (9) and the rest
        return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor toColour(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    if ((bits & 0xFF000000u) == 0xFF000000u)
        return systemColour(static_cast<int>(bits & 0xFFu));
    // The top byte is ignored unless it is 0xFF: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

qint32 fromColour(const QColor &colour)
{
    // Alpha is dropped and a system colour is never produced; the top byte is always zero.
    return static_cast<qint32>(static_cast<quint32>(colour.red()) | (static_cast<quint32>(colour.green()) << 8)
                               | (static_cast<quint32>(colour.blue()) << 16));
}

} // namespace colourvalue
