#include "windows/main_window/plan_f.h"

#include "core/school/school_model.h"
#include "windows/school/school_commands.h"
#include "windows/shared/clickable_label.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/panel_focus.h"
#include "windows/shared/services.h"
#include "windows/shared/window_placement.h"
#include "windows/shared/window_system.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

using controls::picture;

namespace {

const QColor WindowColour(0xF4, 0xF4, 0xF4);

} // namespace

// The title bar has no system menu and so no buttons, not even a close box:
// "Koniec pracy" is the way out.
Tplan_f::Tplan_f(Services &services, PrintDialogs &printDialogs, PrintFont &printFont, SchoolModel &school,
                 MainWindowLinks links, FrameShown frameShown, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_printDialogs(printDialogs)
    , m_printFont(printFont)
    , m_school(school)
    , m_links(std::move(links))
{
    setFixedSize(776, 422);
    controls::useLightColours(this);
    controls::setBackground(this, WindowColour);
    setFont(controls::font(QStringLiteral("MS Sans Serif"), 11));
    setWindowIcon(picture("app_icon"));
    centreOnScreen(*this);
    askForTitleWithoutButtons(*this);
    if (frameShown == FrameShown::BeforeControls) {
        // The desktop shows the frame with its caption from the start; the
        // start-up's first step sets the same one again.
        showTitle();
        show();
    }
    buildControls(*this);
    createComponents();
    addGridCommands();
    setUpKeyboard(*this);
    wireHandlers();
    controls::showControlsMadeWhileShown(*this);
    grid->setFocus();
}

void Tplan_f::createComponents()
{
    stateTimer = new QTimer(this);
    stateTimer->setObjectName("stateTimer");
    stateTimer->setInterval(100);
    stateTimer->start();
}

// The tray icon follows the window's first frame: reaching the desktop's
// tray then does not hold up the window.
void Tplan_f::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!trayIcon)
        QTimer::singleShot(0, this, &Tplan_f::createTrayIcon);
}

// The tray's tip is the application's own title, taken from the
// executable's name, not the window caption.
void Tplan_f::createTrayIcon()
{
    if (trayIcon)
        return;
    trayIcon = new QSystemTrayIcon(windowIcon(), this);
    trayIcon->setToolTip(QCoreApplication::applicationName());
    trayIcon->show();
}

// The grid's context menu: its editing commands, the print preview and the
// commands for the whole school, whose class on screen is the grid's. The
// button above the grid opens the whole school's commands alone.
void Tplan_f::addGridCommands()
{
    auto *separator = new QAction(grid);
    separator->setSeparator(true);
    auto *preview = new QAction("P&odgląd wydruku", grid);
    grid->addActions({separator, preview});
    connectGuarded(preview, &QAction::triggered, this, m_services.dialogs, &Tplan_f::showPrintPreview);

    connect(&m_school, &SchoolModel::roomBookingsChanged, grid, &PlanGrid::setRoomBookings);
    connect(&m_school, &SchoolModel::teacherBookingsChanged, grid, &PlanGrid::setTeacherBookings);
    const QList<QAction *> schoolActions = addSchoolCommands(*grid, [this] {
        return SchoolCommandContext{*this,
                                    m_school,
                                    m_services,
                                    m_printDialogs,
                                    m_printFont,
                                    {levelBox->currentText() + sectionBox->currentText(),
                                     recordOfGrid(levelBox->currentText(), sectionBox->currentText())},
                                    [this](const QList<SetCellsCommand::Change> &changes) {
                                        grid->changeCells(QStringLiteral("zamiana w całej szkole"), changes);
                                    },
                                    [this](const QString &level, const QString &section, int column, int row) {
                                        openClassAt(level, section, column, row);
                                    }};
    });
    auto *schoolMenu = new QMenu(schoolButton);
    schoolMenu->addActions(schoolActions);
    schoolButton->setMenu(schoolMenu);
}

// Escape closes the panel on top, the help above the calendar, and the
// focus goes back to where it was before the panel opened.
void Tplan_f::keyPressEvent(QKeyEvent *event)
{
    QWidget *panel = event->key() == Qt::Key_Escape ? panelFocus->panelOnTop() : nullptr;
    if (panel == helpPanel)
        runGuarded(m_services.dialogs, this, [this] { onCloseHelpClicked(); });
    else if (panel == calendarPanel)
        runGuarded(m_services.dialogs, this, [this] { onCloseCalendarClicked(); });
    else
        QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab go round the parts of the open panel that holds the
// focus, its close button included.
bool Tplan_f::focusNextPrevChild(bool next)
{
    return panelFocus->moveWithinPanel(next) || QWidget::focusNextPrevChild(next);
}

// The window manager's close (a close button some of them draw anyway, or
// Alt+F4) ends the work as "Koniec pracy" does: unsaved edits asked about,
// then the run history.
void Tplan_f::closeEvent(QCloseEvent *event)
{
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    runGuarded(m_services.dialogs, this, [this] { onExitClicked(); });
}

void Tplan_f::wireHandlers()
{
    connectGuarded(stateTimer, &QTimer::timeout, this, m_services.dialogs, &Tplan_f::showState);
    connectGuarded(exitButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onExitClicked);
    connectGuarded(helpButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onHelpClicked);
    connectGuarded(closeHelpButton, &QPushButton::clicked, this, m_services.dialogs, &Tplan_f::onCloseHelpClicked);
    connectGuarded(calendarButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onCalendarClicked);
    connectGuarded(closeCalendarButton, &QPushButton::clicked, this, m_services.dialogs,
                   &Tplan_f::onCloseCalendarClicked);
    connectGuarded(creditLabel, &ClickableLabel::clicked, this, m_services.dialogs, &Tplan_f::onCreditClicked);
    connectGuarded(readButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onReadClicked);
    connectGuarded(saveButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onSaveClicked);
    connectGuarded(printFontButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onPrintFontClicked);
    connectGuarded(printButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onPrintClicked);
    connectGuarded(historyButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onHistoryClicked);
    connectGuarded(backupButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onBackupClicked);
    connectGuarded(tasksButton, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::onTasksClicked);
    connectGuarded(levelBox, &QComboBox::editTextChanged, this, m_services.dialogs, &Tplan_f::onLevelChanged);
    connectGuarded(sectionBox, &QComboBox::editTextChanged, this, m_services.dialogs, &Tplan_f::onSectionChanged);
}
