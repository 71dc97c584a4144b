/*
 * Builds and drives the history window. The constructor lays out fixed-pixel panels and labels,
 * starts a 100 ms clock timer and runs initialise. initialise first fills the labels with
 * placeholders, then, when checkDataLocation succeeds, with the run history's date, time, counter
 * and data folder. showAgain repeats that fill before showing the window, and goBack disables and
 * hides it. Timer ticks, clicks, keys and the first fill all run through the guard helpers with
 * the services' dialogs.
 */
#include "windows/history/histo_f.h"

#include "core/history/run_history.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "core/shared/short_date_format.h"
#include "windows/shared/back_keys.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/shared/window_placement.h"
#include "windows/shared/window_system.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace {

// Grey used only for the clock label's text.
const QColor Silver(0xC0, 0xC0, 0xC0);

QFont arial12()
{
    return controls::font(QStringLiteral("Arial"), 12);
}

QFrame *panel(QWidget *parent, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(frame, QColor(0xF8, 0xF8, 0xF8));
    return frame;
}

// Right-aligned value column, 38 pixels wide from x 265, so each value ends at x 303 of the
// 329-wide panel, on the same top as its caption.
QLabel *valueLabel(QWidget *parent, int top)
{
    auto *label = new QLabel(parent);
    label->setGeometry(265, top, 38, 15);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setFont(arial12());
    controls::setTextColor(label, controls::Navy);
    return label;
}

const QString NetworkQuestion = QStringLiteral(
    "Serwer baz danych nie jest dostępny.\r"
    "Wlącz serwer lub sprawdź połączenia sieci a następnie ponownie uruchom program.\r"
    "\r"
    "Czy anulować połączenie sieciowe i przełączyć się w tryb lokalny ?");

// Asks to fall back to the local folder when the network folder cannot be
// reached; the program ends whatever the answer.
void offerLocalMode(Services &services, RunHistory &history, const QString &workingFolder, QWidget *dialogParent)
{
    if (services.dialogs.askYesNo(dialogParent, "Informacja", NetworkQuestion)) {
        switchToLocalMode(history, workingFolder);
        services.dialogs.showInformation(dialogParent, "Informacja", "Uruchom ponownie program");
    }
    services.endProgram();
}

} // namespace

bool checkDataLocation(Services &services, RunHistory &history, const QString &workingFolder, QWidget *dialogParent)
{
    // Set on every call, before the folder is chosen, so it holds even when the check fails.
    shortdate::setFormat(QStringLiteral("dd/mm/yyyy"));
    if (!chooseDataFolder(history, workingFolder)) {
        offerLocalMode(services, history, workingFolder, dialogParent);
        return false;
    }
    // Reached only when a data folder was chosen; the history is read from history.DataDir as it
    // stands after that choice.
    readHistory(history, history.DataDir);
    return true;
}

QString locationText(const QString &folder)
{
    // Example: a 30-character folder is shown whole; a 45-character one shows its last 31
    // characters, characters 15 to 45.
    return folder.size() <= 30 ? folder : folder.right(31);
}

Thisto_f::Thisto_f(Services &services, RunHistory &history, QString workingFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_history(history)
    , m_workingFolder(std::move(workingFolder))
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Historia");
    setFixedSize(347, 231);
    controls::useLightColours(this);
    controls::setBackground(this, QColor(0xF4, 0xF4, 0xF4));
    setFont(controls::font(QStringLiteral("Tahoma"), 11));

    // Geometry is fixed in pixels to fit setFixedSize(347, 231); the history panel holds four
    // caption and value rows, and the panel below it holds nothing.
    historyPanel = panel(this, {8, 8, 329, 118});
    lastDateCaption = controls::label(historyPanel, {16, 8}, "Data ostatniego uruchomienia", arial12(), controls::Navy);
    lastTimeCaption = controls::label(historyPanel, {16, 27}, "Czas ostatniego uruchomienia", arial12(),
                                      controls::Navy);
    counterCaption = controls::label(historyPanel, {16, 58}, "Licznik uruchomień", arial12(), controls::Navy);
    locationCaption = controls::label(historyPanel, {16, 77}, "Lokalizacja", arial12(), controls::Navy);
    lastDateLabel = valueLabel(historyPanel, 8);
    lastTimeLabel = valueLabel(historyPanel, 27);
    counterLabel = valueLabel(historyPanel, 58);
    locationLabel = valueLabel(historyPanel, 77);
    blankPanel = panel(this, {8, 132, 329, 53});
    backButton = controls::speedButton(this, {224, 199, 113, 22}, "Powrót", controls::picture("back"), {17, 17},
                                       controls::GlyphSide::Right);
    clockLabel = controls::label(this, {8, 205}, "00:00:00", controls::font(QStringLiteral("Tahoma"), 13), Silver);

    clockTimer = new QTimer(this);
    // Ten ticks a second, so the shown second changes at most 100 ms late.
    clockTimer->setInterval(100);
    clockTimer->start();
    connectGuarded(clockTimer, &QTimer::timeout, this, m_services.dialogs, &Thisto_f::showTime);
    connectGuarded(backButton, &QToolButton::clicked, this, m_services.dialogs, &Thisto_f::goBack);

    centreOnScreen(*this);
    askForTitleWithoutButtons(*this);

    // The first fill runs inside the constructor, through the same guard as the handlers, so it
    // may end the program before the window is ever shown.
    runGuarded(m_services.dialogs, this, [this] { initialise(); });
}

void Thisto_f::initialise()
{
    // Placeholders come first, so a failed location check leaves them shown, with no tooltip left
    // from an earlier showing.
    controls::setLabelText(lastDateLabel, "nieznana");
    controls::setLabelText(lastTimeLabel, "nieznany");
    controls::setLabelText(counterLabel, "0");
    controls::setLabelText(locationLabel, QString());
    locationLabel->setToolTip(QString());

    // False means offerLocalMode has already asked and ended the program; the placeholders stay.
    if (!checkDataLocation(m_services, m_history, m_workingFolder, this))
        return;
    controls::setLabelText(lastDateLabel, m_history.history.date());
    controls::setLabelText(lastTimeLabel, m_history.history.time());
    controls::setLabelText(counterLabel, m_history.history.counter());
    showLocation(m_history.DataDir);
}

void Thisto_f::showAgain()
{
    // goBack disabled the window, so it is enabled again before the fresh fill.
    setEnabled(true);
    initialise();
    show();
    raise();
}

void Thisto_f::showLocation(const QString &folder)
{
    // Shown as it is: spaces kept, never wrapped nor taken for markup.
    locationLabel->setToolTip(Qt::convertFromPlainText(folder, Qt::WhiteSpacePre));
    controls::setLabelText(locationLabel, locationText(folder));
}

void Thisto_f::goBack()
{
    // close leaves the program running because WA_QuitOnClose is off; showAgain enables the window
    // again.
    setEnabled(false);
    hide();
    close();
}

void Thisto_f::showTime()
{
    // The clock is read from the services on every tick, so the label follows that clock, not a
    // count of ticks.
    controls::setLabelText(clockLabel, clockText(m_services.clock.now().time()));
}

// Escape, and Enter where no button has the focus, go back as "Powrót" does.
void Thisto_f::keyPressEvent(QKeyEvent *event)
{
    // Other keys get QWidget's default handling.
    if (closesWindow(*event))
        runGuarded(m_services.dialogs, this, [this] { goBack(); });
    else
        QWidget::keyPressEvent(event);
}
