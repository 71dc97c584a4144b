#include "windows/shared/controls.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace controls {
namespace {

// A picture right of its caption. The button is laid out mirrored, which
// puts the picture at the right edge, but the style still starts the caption
// at the left edge of the rest; drawn right to left, the caption ends at the
// picture, as it starts at the picture on the other buttons.
class RightGlyphButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setLayoutDirection(Qt::RightToLeft);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

} // namespace

QIcon picture(const char *name)
{
    return QIcon(QStringLiteral(":/pictures/%1.xpm").arg(QLatin1String(name)));
}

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

QToolButton *speedButton(QWidget *parent, const QRect &geometry, const QString &caption, const QIcon &glyph,
                         const QSize &glyphSize, GlyphSide side)
{
    auto *button = side == GlyphSide::Right ? new RightGlyphButton(parent) : new QToolButton(parent);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setIcon(glyph);
    button->setIconSize(glyphSize);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font(QStringLiteral("Arial"), 12));
    setTextColor(button, Maroon);
    if (side == GlyphSide::Right)
        button->setLayoutDirection(Qt::RightToLeft);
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

QFrame *bevel(QWidget *parent, const QRect &geometry, bool raised)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Box | (raised ? QFrame::Raised : QFrame::Sunken));
    return frame;
}

} // namespace controls
