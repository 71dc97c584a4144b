#include "windows/about/form3.h"

#include "core/about/jpeg_image.h"
#include "core/about/maker_card.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/shared/window_placement.h"

#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

QFont arial(int pixelHeight)
{
    return controls::font(QStringLiteral("Arial"), pixelHeight);
}

QToolButton *linkButton(QWidget *parent, const QRect &geometry, const QString &caption, const char *glyph,
                        controls::GlyphSide side = controls::GlyphSide::Left)
{
    auto *button = controls::speedButton(parent, geometry, caption, controls::picture(glyph), {17, 17}, side);
    button->setFont(arial(11));
    controls::setTextColor(button, controls::Navy);
    return button;
}

QString withoutScheme(const QString &address)
{
    return QUrl(address).toString(QUrl::RemoveScheme).remove(0, 2); // and the "//"
}

QPixmap photograph(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    return QPixmap::fromImage(decodeJpeg(file.readAll()));
}

} // namespace

// A frame that can be moved, with an empty title bar and no buttons in it:
// "Powrót" is the way back.
Tform3::Tform3(Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A title of one blank: with none at all the window system would show
    // the program's name. Screen readers get a name of their own.
    setWindowTitle(QStringLiteral(" "));
    setAccessibleName(QStringLiteral("O autorze"));
    setFixedSize(349, 175);
    controls::setBackground(this, QColor(0xF5, 0xF5, 0xF5));
    setFont(controls::font(QStringLiteral("System"), 13));

    Panel2 = new QFrame(this);
    Panel2->setGeometry(12, 8, 329, 109);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(Panel2, Qt::white);
    Label1 = controls::label(Panel2, {52, 4}, Maker.name, arial(12), controls::Gray);
    Label2 = controls::label(Panel2, {20, 20}, Maker.street, arial(12), controls::Gray);
    Label3 = controls::label(Panel2, {52, 36}, Maker.postalCodeAndCity, arial(12), controls::Gray);
    Label6 = controls::label(Panel2, {48, 56}, Maker.telephone, arial(12), controls::Gray);
    Label4 = controls::label(Panel2, {52, 76}, withoutScheme(Maker.webAddress), arial(11), controls::Gray);
    Label5 = controls::label(Panel2, {52, 92}, Maker.mailAddress, arial(11), controls::Gray);
    Bevel1 = controls::bevel(Panel2, {232, 5, 93, 101}, false);
    Image1 = new QLabel(Panel2);
    Image1->setGeometry(236, 9, 85, 93);
    Image1->setScaledContents(true);
    Image1->setPixmap(photograph(Maker.photograph));
    Image1->setAccessibleName("Zdjęcie autora");

    SpeedButton1 = linkButton(this, {12, 128, 177, 22}, "Odwiedź witrynę www autora", "web");
    SpeedButton2 = linkButton(this, {12, 148, 177, 22}, "Wyślij pocztę", "mail");
    SpeedButton3 = linkButton(this, {232, 145, 109, 22}, "Powrót", "back", controls::GlyphSide::Right);
    Label7 = new QLabel(this);
    Label7->setGeometry(293, 126, 48, 16);
    Label7->setFont(controls::font(QStringLiteral("MS Sans Serif"), 13));
    controls::setTextColor(Label7, controls::Gray);
    controls::setLabelText(Label7, "00:00:00");

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->start();
    connectGuarded(Timer1, &QTimer::timeout, this, m_services.dialogs, &Tform3::Timer1Timer);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, m_services.dialogs, &Tform3::SpeedButton1Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, m_services.dialogs, &Tform3::SpeedButton2Click);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, m_services.dialogs, &Tform3::SpeedButton3Click);

    centreOnScreen(*this);
    // Made when first asked for: the clock is right from the first look.
    Timer1Timer();
}

void Tform3::SpeedButton1Click()
{
    m_services.openAddress(QUrl(Maker.webAddress));
}

void Tform3::SpeedButton2Click()
{
    m_services.openAddress(QUrl(QStringLiteral("mailto:") + Maker.mailAddress));
}

void Tform3::SpeedButton3Click()
{
    close();
}

void Tform3::Timer1Timer()
{
    controls::setLabelText(Label7, clockText(m_services.clock.now().time()));
}
