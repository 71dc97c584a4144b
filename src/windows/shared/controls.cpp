#include "windows/shared/controls.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace controls {
namespace {

// A flat button that the keyboard reaches as well as the mouse: Tab brings
// it the focus (a click leaves the focus where it was, so that an open cell
// stays open), Space and Enter run it, and while it has the focus it is drawn
// raised with the style's focus frame, as the mouse shows it on hovering.
//
// A picture right of its caption: the button is laid out mirrored, which
// puts the picture at the right edge, but the style still starts the caption
// at the left edge of the rest; drawn right to left, the caption ends at the
// picture, as it starts at the picture on the other buttons.
class SpeedButton : public QToolButton {
public:
    SpeedButton(QWidget *parent, GlyphSide side)
        : QToolButton(parent)
        , m_side(side)
    {
        setFocusPolicy(Qt::TabFocus);
        if (side == GlyphSide::Right)
            setLayoutDirection(Qt::RightToLeft);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        if (m_side == GlyphSide::Right)
            painter.setLayoutDirection(Qt::RightToLeft);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (hasFocus())
            option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QToolButton::keyPressEvent(event);
    }

private:
    GlyphSide m_side;
};

} // namespace

QFont font(const QString &face, int pixelHeight, bool bold)
{
    QFont result(face);
    result.setPixelSize(pixelHeight);
    result.setBold(bold);
    return result;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, color);
    }
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void useLightColours(QWidget *window)
{
    // From the button colour Qt derives black texts, a white base and the
    // shades of the bevels, for the active, inactive and disabled states.
    QPalette palette(QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::PlaceholderText, Gray);
    palette.setColor(QPalette::Link, Navy);
    palette.setColor(QPalette::LinkVisited, Maroon);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    window->setPalette(palette);
}

QToolButton *speedButton(QWidget *parent, const QRect &geometry, const QString &caption, const QIcon &glyph,
                         const QSize &glyphSize, GlyphSide side)
{
    auto *button = new SpeedButton(parent, side);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setIcon(glyph);
    button->setIconSize(glyphSize);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font(QStringLiteral("Arial"), 12));
    setTextColor(button, Maroon);
    return button;
}

QPushButton *bitmapButton(QWidget *parent, const QRect &geometry, const QString &caption, const QIcon &glyph,
                          const QSize &glyphSize)
{
    auto *button = new QPushButton(glyph, caption, parent);
    button->setGeometry(geometry);
    button->setIconSize(glyphSize);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font(QStringLiteral("Arial"), 12));
    setTextColor(button, Maroon);
    return button;
}

void setUpLabel(QLabel *label, const QPoint &position, const QString &text, const QFont &font, const QColor &color)
{
    label->setFont(font);
    setTextColor(label, color);
    label->move(position);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->adjustSize();
}

QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void setLabelText(QLabel *label, const QString &text)
{
    // The timers set the same texts ten times a second: nothing to redo then.
    if (label->text() == text)
        return;
    const int right = label->geometry().right();
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight)
        label->move(right - label->width() + 1, label->y());
}

void showControlsMadeWhileShown(QWidget &window)
{
    if (!window.isVisible())
        return; // shown with the window
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            control->show();
    }
}

QFrame *bevel(QWidget *parent, const QRect &geometry, bool raised)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Box | (raised ? QFrame::Raised : QFrame::Sunken));
    return frame;
}

} // namespace controls
