#include "windows/main_window/plan_f.h"

#include "core/about/maker_card.h"
#include "core/companions/companion_programs.h"
#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "core/school/school_model.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "core/shared/version.h"
#include "windows/print/grid_font.h"
#include "windows/print/print_dialogs.h"
#include "windows/school/school_commands.h"
#include "windows/shared/accessibility.h"
#include "windows/shared/clickable_label.h"
#include "windows/shared/controls.h"
#include "windows/shared/focus_cycle.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/shared/window_placement.h"
#include "windows/shared/window_system.h"
#include "windows/timetable/plan_grid.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

using controls::GlyphSide;
using controls::picture;

namespace {

const QColor WindowColour(0xF4, 0xF4, 0xF4);
const QColor HelpPanelColour(0xF5, 0xF5, 0xF5);

QFont arial(int pixelHeight)
{
    return controls::font(QStringLiteral("Arial"), pixelHeight);
}

QFont msSansSerif(int pixelHeight, bool bold = false)
{
    return controls::font(QStringLiteral("MS Sans Serif"), pixelHeight, bold);
}

QComboBox *classBox(QWidget *parent, const QRect &geometry, const QString &designText, const QString &name)
{
    auto *box = new NamedComboBox(parent);
    box->setGeometry(geometry);
    box->setEditable(true);
    // The texts stay exactly as typed: no completion, and Enter adds no item.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFont(arial(12));
    controls::setTextColor(box, controls::Navy);
    box->setEditText(designText);
    box->setAccessibleName(name);
    return box;
}

const QStringList HelpLines = {
    "Pomoc.",
    "",
    "1.Wpisz poziom klasy (liczby 1,2,3...)",
    "2.Wybierz oddział (A,B,C...)",
    "3.Po wpisaniu klasy i oddziału włączą się przyciski odczytu i zapisu planu.",
    "4.Przycisk drukowania jest zawsze włączony.Możesz drukować \"pusty\" plan.",
    "5.Wczytaj plan lub napisz go.",
    "6.Plan lub jego zmiany zapisz odpowiednim przyciskiem.",
    "7.Pamiętaj o archiwizacji danych.",
    "",
    "Klawisze: Ctrl+O czyta plan, Ctrl+S zapisuje plan, Ctrl+P drukuje plan, F1 otwiera pomoc, Alt+K kończy pracę.",
    "Ctrl+Tab lub F6 przechodzi z planu do pól klasy i przycisków, Ctrl+Shift+Tab lub Shift+F6 wraca.",
    "Tab przechodzi do następnej komórki planu; Spacja lub Enter uruchamia wybrany przycisk;",
    "Esc zamyka pomoc i kalendarz.",
};

// Names a control for screen readers, and the parts that take the keyboard
// focus for it, which the reader announces instead.
void nameWithFocusProxies(QWidget *control, const QString &name)
{
    for (; control; control = control->focusProxy())
        control->setAccessibleName(name);
}

// The commands' keys, as Polish Windows programs have them, shown in the
// buttons' tips.
void giveKey(QToolButton *button, const QKeySequence &key)
{
    button->setShortcut(key);
    button->setToolTip(button->text() + " (" + key.toString(QKeySequence::PortableText) + ")");
}

const QRect CalendarPanelPlace(96, 72, 537, 241);

const QStringList Sections = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
const QStringList Levels = {"1", "2", "3", "4", "5", "6"};
const QStringList HeaderTexts = {"Godziny", "Poniedziałek", "Sala", "Wtorek", "Sala", "Środa",     "Sala", "Czwartek",
                                 "Sala",    "Piątek",       "Sala", "Sobota", "Sala", "Niedziela", "Sala"};

// Items are added without touching the box's text, which keeps its design
// text until the start-up empties it. Each item is 15 pixels high.
void addItemsKeepingText(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    for (const QString &item : items)
        box->addItem(item);
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, QSize(0, 15), Qt::SizeHintRole);
    box->setEditText(text);
}

// Empties the text and leaves no item current, so that the arrow keys start
// from the first item.
void emptyText(QComboBox *box)
{
    const QSignalBlocker blocker(box); // a text set by the program is no change
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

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
    setFont(msSansSerif(11));
    setWindowIcon(picture("app_icon"));
    centreOnScreen(*this);
    askForTitleWithoutButtons(*this);
    if (frameShown == FrameShown::BeforeControls) {
        // The desktop shows the frame with its caption from the start; the
        // start-up's first step sets the same one again.
        showTitle();
        show();
    }
    createControls();
    createPanels();
    createComponents();
    addGridCommands();
    setUpKeyboard();
    wireHandlers();
    controls::showControlsMadeWhileShown(*this);
    grid->setFocus();
}

// Windowed controls (grid, boxes, panels) lie above labels, pictures, bevels
// and flat buttons, so the latter are created first, each group in the
// window's creation order.
void Tplan_f::createControls()
{
    exitButton = controls::speedButton(this, {639, 391, 129, 22}, "&Koniec pracy", picture("exit"), {17, 17},
                                       GlyphSide::Right);
    saveButton = controls::speedButton(this, {8, 346, 145, 22}, "Zapisz plan lekcji", picture("save"), {18, 19});
    printButton = controls::speedButton(this, {8, 392, 145, 22}, "Drukuj plan lekcji", picture("print"), {18, 18});
    classCaption = controls::label(this, {462, 388}, "Klasa", arial(11), controls::Navy);

    changesIcon = new QLabel(this);
    changesIcon->setGeometry(168, 316, 37, 37);
    changesIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    changesIcon->setPixmap(picture("changes_32").pixmap(32, 32));
    changesIcon->setAccessibleName("Niezapisane zmiany");

    changesLabel = controls::label(this, {167, 359}, "zmiany !", msSansSerif(11),
                                   palette().color(QPalette::WindowText));
    classLabel = controls::label(this, {12, 16}, "Label4", msSansSerif(13, true), controls::Gray);
    helpButton = controls::speedButton(this, {640, 346, 128, 22}, "Pomoc", picture("help"), {20, 20}, GlyphSide::Right);
    todayFrame = controls::bevel(this, {211, 329, 403, 85}, true);
    dateLabel = controls::label(this, {264, 378}, "Label5", arial(11), controls::Navy);
    nameDayLabel = controls::label(this, {264, 394}, "Label6", arial(11), controls::Navy);
    calendarButton = controls::speedButton(this, {224, 378, 25, 25}, QString(), picture("calendar"), {17, 17});
    calendarButton->setAccessibleName("Kalendarz");
    calendarButton->setToolTip("Kalendarz");
    programCaption = controls::label(this, {224, 337}, "Mini edytor planu lekcji", msSansSerif(13), controls::Gray);
    readButton = controls::speedButton(this, {8, 324, 145, 22}, "Czytaj plan lekcji", picture("read"), {19, 19});
    creditLabel = controls::label<ClickableLabel>(this, {524, 339}, "© " + Maker.name, msSansSerif(11), controls::Gray);
    creditLabel->setCursor(Qt::PointingHandCursor);
    creditLabel->setToolTip("O autorze");
    printFontButton = controls::speedButton(this, {8, 369, 145, 22}, "Czcionka druku", picture("font"), {24, 24});
    tasksButton = controls::speedButton(this, {640, 324, 128, 22}, "Moje zadania", picture("tasks"), {17, 17},
                                        GlyphSide::Right);
    clockLabel = new QLabel(this);
    clockLabel->setGeometry(717, 17, 48, 16);
    clockLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    clockLabel->setFont(msSansSerif(13));
    controls::setTextColor(clockLabel, controls::Gray);
    controls::setLabelText(clockLabel, "00:00:00");
    backupButton = controls::speedButton(this, {8, 303, 145, 22}, "Ochrona danych", picture("backup"), {17, 17});
    historyButton = controls::speedButton(this, {640, 303, 128, 22}, "Historia", picture("history"), {17, 17},
                                          GlyphSide::Right);

    grid = new PlanGrid(this);
    grid->setGeometry(8, 38, 760, 255);
    grid->setAccessibleName("Plan lekcji");
}

void Tplan_f::createPanels()
{
    calendarPanel = new QFrame(this);
    calendarPanel->setGeometry(261, 128, 60, 49);
    calendarPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(calendarPanel, Qt::white);
    calendarPanel->hide();
    calendarFrame = controls::bevel(calendarPanel, {8, 8, 521, 185}, false);
    closeCalendarButton = controls::bitmapButton(calendarPanel, {208, 200, 145, 25}, "Zamknij kalendarz",
                                                 picture("close_calendar"), {17, 17});

    sectionBox = classBox(this, {550, 384, 57, 23}, "nrklasy", "Oddział");
    levelBox = classBox(this, {499, 384, 45, 23}, "poziom", "Poziom");

    helpPanel = new QFrame(this);
    helpPanel->setGeometry(8, 38, 760, 376);
    helpPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    controls::setBackground(helpPanel, HelpPanelColour);
    helpPanel->hide();
    closeHelpButton = controls::bitmapButton(helpPanel, {316, 333, 153, 25}, "Zamknij okono pomocy",
                                             picture("close_help"), {9, 11});
}

// The help's memo is made when the help is first shown: until then nothing
// on the screen needs it.
void Tplan_f::createHelpText()
{
    helpText = new QPlainTextEdit(helpPanel);
    helpText->setGeometry(9, 12, 736, 233);
    helpText->setFont(arial(12));
    controls::setTextColor(helpText, controls::Navy);
    helpText->setPlainText(HelpLines.join(u'\n'));
    helpText->setEnabled(false);
    // Disabled only so that it takes no input: the help stays navy to read.
    QPalette memoPalette = helpText->palette();
    memoPalette.setColor(QPalette::Disabled, QPalette::Text, controls::Navy);
    helpText->setPalette(memoPalette);
    helpText->setAccessibleName("Pomoc");
    helpText->show();
}

void Tplan_f::createComponents()
{
    stateTimer = new QTimer(this);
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
// commands for the whole school, whose class on screen is the grid's.
void Tplan_f::addGridCommands()
{
    auto *separator = new QAction(grid);
    separator->setSeparator(true);
    auto *preview = new QAction("Podgląd wydruku", grid);
    grid->addActions({separator, preview});
    connectGuarded(preview, &QAction::triggered, this, m_services.dialogs, &Tplan_f::showPrintPreview);

    connect(&m_school, &SchoolModel::roomBookingsChanged, grid, &PlanGrid::setRoomBookings);
    addSchoolCommands(*grid, [this] {
        return SchoolCommandContext{*this,
                                    m_school,
                                    m_services,
                                    m_printDialogs,
                                    m_printFont,
                                    {levelBox->currentText() + sectionBox->currentText(), recordOfGrid()},
                                    [this](const QList<SetCellsCommand::Change> &changes) {
                                        grid->changeCells(QStringLiteral("zamiana w całej szkole"), changes);
                                        Modified = true;
                                    }};
    });
}

// The grid comes first, then the calendar panel, the class boxes and the help
// panel; the commands follow, column by column as they stand. Tab moves
// between the grid's cells, so Ctrl+Tab and F6 lead out of it.
QList<QWidget *> Tplan_f::focusOrder() const
{
    return {grid,         monthCalendar, closeCalendarButton, sectionBox,      levelBox,    closeHelpButton,
            backupButton, readButton,    saveButton,          printFontButton, printButton, calendarButton,
            creditLabel,  historyButton, tasksButton,         helpButton,      exitButton};
}

void Tplan_f::setUpKeyboard()
{
    const QList<QWidget *> order = focusOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        if (order[i] && order[i + 1])
            QWidget::setTabOrder(order[i], order[i + 1]);
    }
    new FocusCycle(this, [this] { return focusOrder(); });
    giveKey(readButton, QKeySequence(Qt::CTRL | Qt::Key_O));
    giveKey(saveButton, QKeySequence(Qt::CTRL | Qt::Key_S));
    giveKey(printButton, QKeySequence(Qt::CTRL | Qt::Key_P));
    giveKey(helpButton, QKeySequence(Qt::Key_F1));
    exitButton->setToolTip("Koniec pracy (Alt+K)");
    // The caption "Klasa" names the boxes for screen readers.
    classCaption->setBuddy(levelBox);
}

// Escape closes the panel on top, the help above the calendar.
void Tplan_f::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && helpPanel->isVisible())
        runGuarded(m_services.dialogs, this, [this] { onCloseHelpClicked(); });
    else if (event->key() == Qt::Key_Escape && calendarPanel->isVisible())
        runGuarded(m_services.dialogs, this, [this] { onCloseCalendarClicked(); });
    else
        QWidget::keyPressEvent(event);
}

// The window manager's close (a close button some of them draw anyway, or
// Alt+F4) ends the work as "Koniec pracy" does, run history first.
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
    connectGuarded(grid, &PlanGrid::characterKeyPressed, this, m_services.dialogs, &Tplan_f::onCharacterKey);
}

void Tplan_f::showTitle()
{
    setWindowTitle(QStringLiteral("Tabulo v ") + QString::fromLatin1(TabuloVersion));
}

void Tplan_f::emptyClassLabel()
{
    controls::setLabelText(classLabel, QString());
}

void Tplan_f::fillClassLists()
{
    addItemsKeepingText(sectionBox, Sections);
    addItemsKeepingText(levelBox, Levels);
}

void Tplan_f::showTodayHeader()
{
    Today = todayHeader(m_services.clock.now().date());
    controls::setLabelText(nameDayLabel, Today.nameDayLine);
    controls::setLabelText(dateLabel, Today.dateLine);
    if (Today.classLabelColour)
        controls::setTextColor(classLabel, *Today.classLabelColour);
}

// The month calendar is made when the calendar panel is first shown, on
// today's date of the start-up, and keeps what the user does with it.
void Tplan_f::createMonthCalendar()
{
    monthCalendar = new QCalendarWidget(calendarPanel);
    monthCalendar->setGeometry(24, 24, 481, 154);
    monthCalendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    if (Today.today.isValid())
        monthCalendar->setSelectedDate(Today.today);
    QWidget::setTabOrder(grid, monthCalendar);
    QWidget::setTabOrder(monthCalendar, closeCalendarButton);
    // The year is typed into a box of the calendar's own.
    nameWithFocusProxies(monthCalendar, "Kalendarz miesiąca");
    if (auto *year = monthCalendar->findChild<QSpinBox *>())
        nameWithFocusProxies(year, "Rok");
    monthCalendar->show();
}

void Tplan_f::emptyClassTexts()
{
    emptyText(levelBox);
    emptyText(sectionBox);
}

void Tplan_f::applyPrintFont()
{
    UstawFontPlanu(*grid, m_printFont.state().record);
}

// The class selection is still empty: the plan is ".dat". The first frame
// does not wait for the other classes; their marks follow.
void Tplan_f::loadStartupPlan()
{
    grid->fillFrom(m_school.openClass(levelBox->currentText(), sectionBox->currentText(), SchoolModel::Marks::Later));
}

void Tplan_f::openNamedClass()
{
    grid->fillFrom(m_school.openClass(levelBox->currentText(), sectionBox->currentText()));
}

void Tplan_f::writeHeaderRow()
{
    grid->setHeaderTexts(HeaderTexts);
}

// The state timer: shows the clock and the class, marks unsaved changes and
// enables the read and save commands only while a class is fully named. The
// texts count as they stand, a blank as a character.
void Tplan_f::showState()
{
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    const bool classNamed = !level.isEmpty() && !section.isEmpty();
    controls::setLabelText(clockLabel, clockText(m_services.clock.now().time()));
    controls::setLabelText(classLabel, classNamed ? "Klasa " + level + section : QString());
    controls::setLabelText(changesLabel, Modified ? "zmiany !" : QString());
    changesIcon->setVisible(Modified);
    readButton->setEnabled(classNamed);
    saveButton->setEnabled(classNamed);
}

void Tplan_f::onHelpClicked()
{
    if (!helpText)
        createHelpText();
    helpPanel->show();
}

void Tplan_f::onCloseHelpClicked()
{
    helpPanel->hide();
}

void Tplan_f::onCalendarClicked()
{
    if (!monthCalendar)
        createMonthCalendar();
    calendarPanel->setGeometry(CalendarPanelPlace);
    calendarPanel->show();
}

void Tplan_f::onCloseCalendarClicked()
{
    calendarPanel->hide();
}

void Tplan_f::onCreditClicked()
{
    m_links.showAbout();
}

// The exit. Writing the run history comes first, so that an error there
// leaves the window open and opaque. Closing the program's main window ends
// the program (Qt would end it only for a visible window).
void Tplan_f::onExitClicked()
{
    m_links.recordRun();
    Wygaszaj();
    setEnabled(false);
    hide();
    close();
    QCoreApplication::quit();
}

QList<int> Tplan_f::wygaszajOpacities()
{
    QList<int> opacities;
    for (int opacity = 255; opacity >= 10; opacity -= 5)
        opacities.append(opacity);
    return opacities;
}

// No other event is handled while the window fades, and each opacity
// reaches the screen before the next is set, so that the fade is seen.
void Tplan_f::Wygaszaj()
{
    for (const int opacity : wygaszajOpacities()) {
        setWindowOpacity(opacity / 255.0);
        flushToWindowSystem();
    }
}

// Read command: every change of either class box runs it too. Unsaved edits
// are replaced without a question; a failed read leaves the grid as it was.
// An edit still open in a cell belongs to the plan shown before: it is
// dropped, so that it cannot land in the plan read.
void Tplan_f::onReadClicked()
{
    helpPanel->hide();
    grid->dropOpenEditor();
    openNamedClass();
}

void Tplan_f::onSaveClicked()
{
    helpPanel->hide();
    const QString level = levelBox->currentText();
    const QString section = sectionBox->currentText();
    if (!m_services.dialogs.askYesNo(this, "Pytanie", "Zapisać dane dla klasy " + level + section + " ?"))
        return;
    const TPlanRecord record = recordOfGrid();
    // Another copy of the program may have saved this class meanwhile, or
    // someone removed its file.
    const QString className = level + section;
    switch (m_school.changeOnDisk(level, section)) {
    case SchoolModel::DiskChange::None:
        break;
    case SchoolModel::DiskChange::Saved:
        if (!askToSaveAnyway("Klasa " + className
                             + " została w międzyczasie zapisana przez kogoś innego. Zapisać mimo to ?"))
            return;
        break;
    case SchoolModel::DiskChange::Removed:
        if (!askToSaveAnyway("Plik planu klasy " + className + " został w międzyczasie usunięty. Zapisać mimo to ?"))
            return;
        break;
    }
    m_school.save(level, section, record);
    Modified = false;
}

// "Nie" is the default: nothing is written unless the user says so.
bool Tplan_f::askToSaveAnyway(const QString &question)
{
    return m_services.dialogs.askYesNo(this, "Pytanie", question, false);
}

// The grid's plan under the class boxes' texts, each field cut to its size.
TPlanRecord Tplan_f::recordOfGrid() const
{
    TPlanRecord record;
    record.setLevel(levelBox->currentText());
    record.setSection(sectionBox->currentText());
    grid->storeInto(record);
    return record;
}

// "Czcionka druku": the grid shows the record afterwards whatever the
// chooser's outcome.
void Tplan_f::onPrintFontClicked()
{
    m_links.choosePrintFont();
    applyPrintFont();
}

// Prints the grid as it stands, saved or not.
void Tplan_f::onPrintClicked()
{
    helpPanel->hide();
    PrintCanvas *printer = m_printDialogs.choosePrinter(this, 1);
    if (!printer)
        return;
    drawPrintout(*printer);
}

// The preview shows the very page the print command prints.
void Tplan_f::showPrintPreview()
{
    m_printDialogs.showPreview(
        this, [this](PrintCanvas &canvas) { runGuarded(m_services.dialogs, this, [&] { drawPrintout(canvas); }); });
}

void Tplan_f::drawPrintout(PrintCanvas &canvas)
{
    printPlan(canvas, m_printFont.forPrinting(), classLabel->text(),
              [this](int column, int row) { return grid->cell(column, row); });
}

// "Historia": the history window is initialised again from disk (which
// may end the program in network mode) and shown, not modally.
void Tplan_f::onHistoryClicked()
{
    m_links.showHistory();
}

// "Ochrona danych" and "Moje zadania" start the companion programs and show
// nothing, whether they start or not.
void Tplan_f::onBackupClicked()
{
    startCompanion(BackupProgram, {}, m_services.editorFolder);
}

void Tplan_f::onTasksClicked()
{
    startCompanion(TaskOrganizer, TaskOrganizerArguments, m_services.editorFolder);
}

void Tplan_f::onLevelChanged()
{
    onReadClicked();
}

void Tplan_f::onSectionChanged()
{
    onReadClicked();
}

void Tplan_f::onCharacterKey()
{
    Modified = true;
}
