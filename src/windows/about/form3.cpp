/*
 * Builds the about window. A sunken card panel shows the Maker fields and a photograph, and below
 * it sit three link buttons and a clock label. A 100 ms timer refreshes the clock. The web and
 * mail buttons hand addresses to the services, and "Powrót", Escape or Enter close the window. The
 * timer and buttons are connected with connectGuarded, given the dialogs service, and the key
 * handler runs through runGuarded, which shows an error in the error box instead of letting it
 * reach the event loop.
 */
#include "windows/about/form3.h"

#include "core/about/jpeg_image.h"
#include "core/about/maker_card.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "windows/shared/back_keys.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/shared/window_placement.h"
#include "windows/shared/window_system.h"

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

// Every link button has a 17 × 17 glyph, Arial 11 text in navy, and the glyph on the left unless
// asked otherwise.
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
    // An address with a scheme comes back from RemoveScheme starting with "//", and these two
    // characters are dropped. An address without "//" after its scheme loses its first two
    // characters of text instead.
    return QUrl(address).toString(QUrl::RemoveScheme).remove(0, 2); // and the "//"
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
    // Gives screen readers the name the blank title cannot.
    setAccessibleName(QStringLiteral("O autorze"));
    // The width of 349 leaves the same 8-pixel right margin as the card: 12 + 329 = 341, and the
    // back button's 232 + 109 = 341.
    setFixedSize(349, 175);
    controls::useLightColours(this);
    controls::setBackground(this, QColor(0xF5, 0xF5, 0xF5));
    setFont(controls::font(QStringLiteral("System"), 13));

    cardPanel = new QFrame(this);
    cardPanel->setGeometry(12, 8, 329, 109);
    cardPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(cardPanel, Qt::white);
    nameLabel = controls::label(cardPanel, {52, 4}, Maker.name, arial(12), controls::Gray);
    streetLabel = controls::label(cardPanel, {20, 20}, Maker.street, arial(12), controls::Gray);
    cityLabel = controls::label(cardPanel, {52, 36}, Maker.postalCodeAndCity, arial(12), controls::Gray);
    telephoneLabel = controls::label(cardPanel, {48, 56}, Maker.telephone, arial(12), controls::Gray);
    webLabel = controls::label(cardPanel, {52, 76}, withoutScheme(Maker.webAddress), arial(11), controls::Gray);
    mailLabel = controls::label(cardPanel, {52, 92}, Maker.mailAddress, arial(11), controls::Gray);
    // The bevel is 93 × 101 at (232, 5); the photo sits 4 pixels inside it on each side, so 85 ×
    // 93 at (236, 9).
    photoFrame = controls::bevel(cardPanel, {232, 5, 93, 101}, false);
    photo = new QLabel(cardPanel);
    photo->setGeometry(236, 9, 85, 93);
    // The picture is stretched to 85 × 93 whatever its own proportions.
    photo->setScaledContents(true);
    photo->setPixmap(QPixmap::fromImage(readJpeg(Maker.photograph, m_services.moduleFolder)));
    photo->setAccessibleName("Zdjęcie autora");

    webButton = linkButton(this, {12, 128, 177, 22}, "Odwiedź witrynę www autora", "web");
    mailButton = linkButton(this, {12, 148, 177, 22}, "Wyślij pocztę", "mail");
    backButton = linkButton(this, {232, 145, 109, 22}, "Powrót", "back", controls::GlyphSide::Right);
    clockLabel = new QLabel(this);
    clockLabel->setGeometry(293, 126, 48, 16);
    clockLabel->setFont(controls::font(QStringLiteral("MS Sans Serif"), 13));
    controls::setTextColor(clockLabel, controls::Gray);
    controls::setLabelText(clockLabel, "00:00:00");

    clockTimer = new QTimer(this);
    // At 100 ms a new second shows at most a tenth of a second late.
    clockTimer->setInterval(100);
    clockTimer->start();
    // The timer and buttons are connected through connectGuarded with the dialogs service, and
    // each reaches its handler that way.
    connectGuarded(clockTimer, &QTimer::timeout, this, m_services.dialogs, &Tform3::showTime);
    connectGuarded(webButton, &QToolButton::clicked, this, m_services.dialogs, &Tform3::openWebSite);
    connectGuarded(mailButton, &QToolButton::clicked, this, m_services.dialogs, &Tform3::writeMail);
    connectGuarded(backButton, &QToolButton::clicked, this, m_services.dialogs, &Tform3::goBack);

    centreOnScreen(*this);
    askForTitleWithoutButtons(*this);
    // Made when first asked for: the clock is right from the first look.
    showTime();
}

void Tform3::openWebSite()
{
    m_services.openAddress(QUrl(Maker.webAddress));
}

void Tform3::writeMail()
{
    // Prefixing "mailto:" makes the mail address a link the services can open.
    m_services.openAddress(QUrl(QStringLiteral("mailto:") + Maker.mailAddress));
}

void Tform3::goBack()
{
    // QWidget::close hides the window; it is deleted only if WA_DeleteOnClose is set, which is not
    // done here.
    close();
}

void Tform3::showTime()
{
    // Time comes from the services' clock, not straight from the system, so the shown time follows
    // whatever that clock returns.
    controls::setLabelText(clockLabel, clockText(m_services.clock.now().time()));
}

// Escape, and Enter where no button has the focus, go back as "Powrót" does.
void Tform3::keyPressEvent(QKeyEvent *event)
{
    // Other keys go to QWidget's handler unchanged.
    if (closesWindow(*event))
        runGuarded(m_services.dialogs, this, [this] { goBack(); });
    else
        QWidget::keyPressEvent(event);
}
