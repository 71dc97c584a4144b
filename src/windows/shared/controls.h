#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QIcon;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// Small builders for the windows' fixed layouts: every control sits at the
// pixel position and size the window's design gives it.
namespace controls {

inline const QColor Maroon(128, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Gray(128, 128, 128);

// One of the program's small pictures, by name (pictures/<name>.xpm).
QIcon picture(const char *name);

// A font by face and character height in pixels.
QFont font(const QString &face, int pixelHeight, bool bold = false);

// The colour of the control's text, in every role a control draws text with.
void setTextColor(QWidget *widget, const QColor &color);
void setBackground(QWidget *widget, const QColor &color);

// Gives a window the light colours its design is drawn in (white fields,
// light buttons, black texts), whatever the desktop's palette: the windows'
// fixed navy, maroon and grey texts need them. Menus and dialogs opened over
// it follow the desktop.
void useLightColours(QWidget *window);

enum class GlyphSide { Left, Right };

// A flat button with a picture beside its caption and the hand cursor. Tab
// gives it the keyboard focus, a click does not; Space and Enter run it; a
// caption with "&" gives it its Alt shortcut.
QToolButton *speedButton(QWidget *parent, const QRect &geometry, const QString &caption, const QIcon &glyph,
                         const QSize &glyphSize, GlyphSide side = GlyphSide::Left);

// A push button with a picture, which takes the focus.
QPushButton *bitmapButton(QWidget *parent, const QRect &geometry, const QString &caption, const QIcon &glyph,
                          const QSize &glyphSize);

// Labels show their texts as plain text: a folder, a file's field or a typed
// class text may hold "<", and Qt would otherwise take it for markup.

// Gives a label its font, colour and text, sized to the text and placed by
// its top-left corner.
void setUpLabel(QLabel *label, const QPoint &position, const QString &text, const QFont &font, const QColor &color);

template<typename Label = QLabel>
Label *label(QWidget *parent, const QPoint &position, const QString &text, const QFont &font, const QColor &color)
{
    auto *result = new Label(parent);
    setUpLabel(result, position, text, font, color);
    return result;
}

// A label for a laid-out window: plain text, wrapped at its width.
QLabel *plainLabel(QWidget *parent);

// Sets a label's text and sizes it to fit; a right-aligned label keeps its
// right edge, any other its left edge.
void setLabelText(QLabel *label, const QString &text);

// Shows the controls made in a window after it was shown, which Qt leaves
// hidden until asked; those hidden on purpose (a closed panel) stay hidden,
// as they would have been had the window been shown after them.
void showControlsMadeWhileShown(QWidget &window);

// A bevel drawn as a frame, raised or lowered.
QFrame *bevel(QWidget *parent, const QRect &geometry, bool raised);

} // namespace controls
