#include "windows/main_window/plan_f.h"

#include "core/about/maker_card.h"
#include "windows/school/school_commands.h"
#include "core/companions/backup_config.h"
#include "core/companions/companion_programs.h"
#include "core/history/run_history.h"
#include "windows/print/grid_font.h"
#include "core/print/plan_printout.h"
#include "windows/print/print_dialogs.h"
#include "core/print/print_font.h"
#include "core/shared/version.h"
#include "windows/shared/clickable_label.h"
#include "core/shared/clock.h"
#include "core/shared/clock_text.h"
#include "windows/shared/controls.h"
#include "windows/shared/handler_guard.h"
#include "windows/shared/services.h"
#include "windows/shared/window_placement.h"
#include "windows/shared/window_system.h"
#include "core/timetable/plan_file.h"
#include "windows/timetable/plan_grid.h"
#include "core/school/school.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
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
    auto *box = new QComboBox(parent);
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
};

const QRect CalendarPanelPlace(96, 72, 537, 241);

const QStringList Sections = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
const QStringList Levels = {"1", "2", "3", "4", "5", "6"};
const QStringList HeaderTexts = {"Godziny", "Poniedziałek", "Sala", "Wtorek", "Sala",   "Środa",     "Sala", "Czwartek",
                                 "Sala",    "Piątek",       "Sala", "Sobota", "Sala",   "Niedziela", "Sala"};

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
Tplan_f::Tplan_f(Services &services, PrintDialogs &printDialogs, RunHistory &history, PrintFontState &printFont,
                 MainWindowLinks links, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_printDialogs(printDialogs)
    , m_history(history)
    , m_printFont(printFont)
    , m_links(std::move(links))
{
    setFixedSize(776, 422);
    controls::setBackground(this, WindowColour);
    setFont(msSansSerif(11));
    setWindowIcon(picture("app_icon"));
    createControls();
    createPanels();
    createComponents();
    addPreviewToGridMenu();
    schoolCommands = new SchoolCommands(*this, *plan, services, printDialogs, printFont, [this] {
        return SchoolClass{poziom->currentText() + nrklasy->currentText(), recordOfGrid()};
    });
    setUpTabOrder();
    wireHandlers();
    centreOnScreen(*this);
    plan->setFocus();

    runGuarded(m_services.dialogs, this, [this] { FormCreate(); });
}

// Windowed controls (grid, boxes, panels) lie above labels, pictures, bevels
// and flat buttons, so the latter are created first, each group in the
// window's creation order.
void Tplan_f::createControls()
{
    SpeedButton1 = controls::speedButton(this, {639, 391, 129, 22}, "&Koniec pracy", picture("exit"), {17, 17},
                                         GlyphSide::Right);
    SpeedButton7 = controls::speedButton(this, {8, 346, 145, 22}, "Zapisz plan lekcji", picture("save"), {18, 19});
    SpeedButton8 = controls::speedButton(this, {8, 392, 145, 22}, "Drukuj plan lekcji", picture("print"), {18, 18});
    Label1 = controls::label(this, {462, 388}, "Klasa", arial(11), controls::Navy);

    Image1 = new QLabel(this);
    Image1->setGeometry(168, 316, 37, 37);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QIcon changes(QStringLiteral(":/pictures/changes_32.xpm"));
    changes.addFile(QStringLiteral(":/pictures/changes_16.xpm"));
    Image1->setPixmap(changes.pixmap(32, 32));
    Image1->setAccessibleName("Niezapisane zmiany");

    Label3 = controls::label(this, {167, 359}, "zmiany !", msSansSerif(11), palette().color(QPalette::WindowText));
    Label4 = controls::label(this, {12, 16}, "Label4", msSansSerif(13, true), controls::Gray);
    SpeedButton9 = controls::speedButton(this, {640, 346, 128, 22}, "Pomoc", picture("help"), {20, 20},
                                         GlyphSide::Right);
    Bevel1 = controls::bevel(this, {211, 329, 403, 85}, true);
    Label5 = controls::label(this, {264, 378}, "Label5", arial(11), controls::Navy);
    Label6 = controls::label(this, {264, 394}, "Label6", arial(11), controls::Navy);
    SpeedButton10 = controls::speedButton(this, {224, 378, 25, 25}, QString(), picture("calendar"), {17, 17});
    SpeedButton10->setAccessibleName("Kalendarz");
    SpeedButton10->setToolTip("Kalendarz");
    Label9 = controls::label(this, {224, 337}, "Mini edytor planu lekcji", msSansSerif(13), controls::Gray);
    SpeedButton6 = controls::speedButton(this, {8, 324, 145, 22}, "Czytaj plan lekcji", picture("read"), {19, 19});
    Label7 = controls::label<ClickableLabel>(this, {524, 339}, "© " + Maker.name, msSansSerif(11), controls::Gray);
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->setToolTip("O autorze");
    SpeedButton2 = controls::speedButton(this, {8, 369, 145, 22}, "Czcionka druku", picture("font"), {24, 24});
    SpeedButton3 = controls::speedButton(this, {640, 324, 128, 22}, "Moje zadania", picture("tasks"), {17, 17},
                                         GlyphSide::Right);
    Label8 = new QLabel(this);
    Label8->setGeometry(717, 17, 48, 16);
    Label8->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label8->setFont(msSansSerif(13));
    controls::setTextColor(Label8, controls::Gray);
    controls::setLabelText(Label8, "00:00:00");
    SpeedButton4 = controls::speedButton(this, {8, 303, 145, 22}, "Ochrona danych", picture("backup"), {17, 17});
    SpeedButton5 = controls::speedButton(this, {640, 303, 128, 22}, "Historia", picture("history"), {17, 17},
                                         GlyphSide::Right);

    plan = new PlanGrid(this);
    plan->setGeometry(8, 38, 760, 255);
    plan->setAccessibleName("Plan lekcji");
}

void Tplan_f::createPanels()
{
    Panel22 = new QFrame(this);
    Panel22->setGeometry(261, 128, 60, 49);
    Panel22->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(Panel22, Qt::white);
    Panel22->hide();
    Bevel8 = controls::bevel(Panel22, {8, 8, 521, 185}, false);
    BitBtn22 = controls::bitmapButton(Panel22, {208, 200, 145, 25}, "Zamknij kalendarz", picture("close_calendar"),
                                      {17, 17});

    nrklasy = classBox(this, {550, 384, 57, 23}, "nrklasy", "Oddział");
    poziom = classBox(this, {499, 384, 45, 23}, "poziom", "Poziom");

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 38, 760, 376);
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    controls::setBackground(Panel1, HelpPanelColour);
    Panel1->hide();
    BitBtn1 = controls::bitmapButton(Panel1, {316, 333, 153, 25}, "Zamknij okono pomocy", picture("close_help"),
                                     {9, 11});
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(9, 12, 736, 233);
    Memo1->setFont(arial(12));
    controls::setTextColor(Memo1, controls::Navy);
    Memo1->setPlainText(HelpLines.join(u'\n'));
    Memo1->setEnabled(false);
    // Disabled only so that it takes no input: the help stays navy to read.
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Disabled, QPalette::Text, controls::Navy);
    Memo1->setPalette(memoPalette);
    Memo1->setAccessibleName("Pomoc");
}

void Tplan_f::createComponents()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->start();

    // The tray's tip is the application's own title, taken from the
    // executable's name, not the window caption.
    TrayIcon1 = new QSystemTrayIcon(windowIcon(), this);
    TrayIcon1->setToolTip(QCoreApplication::applicationName());
    // Shown from the event loop, once the window is on the screen: reaching
    // the desktop's tray then does not hold up the window.
    QTimer::singleShot(0, TrayIcon1, &QSystemTrayIcon::show);
}

void Tplan_f::addPreviewToGridMenu()
{
    auto *separator = new QAction(plan);
    separator->setSeparator(true);
    auto *preview = new QAction("Podgląd wydruku", plan);
    plan->addActions({separator, preview});
    connectGuarded(preview, &QAction::triggered, this, m_services.dialogs, &Tplan_f::showPrintPreview);
}

void Tplan_f::setUpTabOrder()
{
    QWidget::setTabOrder(plan, BitBtn22);
    QWidget::setTabOrder(BitBtn22, nrklasy);
    QWidget::setTabOrder(nrklasy, poziom);
    QWidget::setTabOrder(poziom, BitBtn1);
}

void Tplan_f::wireHandlers()
{
    connectGuarded(Timer1, &QTimer::timeout, this, m_services.dialogs, &Tplan_f::Timer1Timer);
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton1Click);
    connectGuarded(SpeedButton9, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton9Click);
    connectGuarded(BitBtn1, &QPushButton::clicked, this, m_services.dialogs, &Tplan_f::BitBtn1Click);
    connectGuarded(SpeedButton10, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton10Click);
    connectGuarded(BitBtn22, &QPushButton::clicked, this, m_services.dialogs, &Tplan_f::BitBtn22Click);
    connectGuarded(Label7, &ClickableLabel::clicked, this, m_services.dialogs, &Tplan_f::Label7Click);
    connectGuarded(SpeedButton6, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton6Click);
    connectGuarded(SpeedButton7, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton7Click);
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton2Click);
    connectGuarded(SpeedButton8, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton8Click);
    connectGuarded(SpeedButton5, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton5Click);
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton4Click);
    connectGuarded(SpeedButton3, &QToolButton::clicked, this, m_services.dialogs, &Tplan_f::SpeedButton3Click);
    connectGuarded(poziom, &QComboBox::editTextChanged, this, m_services.dialogs, &Tplan_f::poziomChange);
    connectGuarded(nrklasy, &QComboBox::editTextChanged, this, m_services.dialogs, &Tplan_f::nrklasyChange);
    connectGuarded(plan, &PlanGrid::characterKeyPressed, this, m_services.dialogs, &Tplan_f::planKeyPress);
}

// The start-up sequence. A failing step abandons the rest; the guard that
// runs it shows the error once, and the window runs on with what was done.
void Tplan_f::FormCreate()
{
    setWindowTitle(QStringLiteral("Tabulo v ") + QString::fromLatin1(TabuloVersion));
    PobierzDane(m_history, m_services.clock, m_services.workingFolder);
    controls::setLabelText(Label4, QString());
    fillClassLists();
    showTodayHeader();
    emptyClassTexts();
    ProgramDir = m_services.workingFolder;
    writeBackupConfig(ProgramDir);
    CzytajFonty(m_printFont, FontFileName);
    applyPrintFontToGrid();
    loadStartupPlan();
    writeHeaderRow();
}

void Tplan_f::fillClassLists()
{
    addItemsKeepingText(nrklasy, Sections);
    addItemsKeepingText(poziom, Levels);
}

void Tplan_f::showTodayHeader()
{
    Today = todayHeader(m_services.clock.now().date());
    controls::setLabelText(Label6, Today.nameDayLine);
    controls::setLabelText(Label5, Today.dateLine);
    if (Today.classLabelColour)
        controls::setTextColor(Label4, *Today.classLabelColour);
}

// The month calendar is made when the calendar panel is first shown, on
// today's date of the start-up, and keeps what the user does with it.
void Tplan_f::createMonthCalendar()
{
    MonthCalendar1 = new QCalendarWidget(Panel22);
    MonthCalendar1->setGeometry(24, 24, 481, 154);
    MonthCalendar1->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    if (Today.today.isValid())
        MonthCalendar1->setSelectedDate(Today.today);
    QWidget::setTabOrder(plan, MonthCalendar1);
    QWidget::setTabOrder(MonthCalendar1, BitBtn22);
    MonthCalendar1->show();
}

void Tplan_f::emptyClassTexts()
{
    emptyText(poziom);
    emptyText(nrklasy);
}

void Tplan_f::applyPrintFontToGrid()
{
    UstawFontPlanu(*plan, m_printFont.record);
}

void Tplan_f::loadStartupPlan()
{
    readPlan(SciezkaPlanu(ProgramDir, poziom->currentText(), nrklasy->currentText()));
}

void Tplan_f::readPlan(const QString &path)
{
    const TPlanRecord record = CzytajPlan(path);
    m_planFiles.remember(path, record.bytes());
    plan->fillFrom(record);
    markRoomsTakenElsewhere();
}

// The other classes are read from disk here, when a class is read or saved,
// not at each key press.
void Tplan_f::markRoomsTakenElsewhere()
{
    plan->setRoomBookings(RoomBookings(readSchool(ProgramDir).classes, poziom->currentText() + nrklasy->currentText()));
}

void Tplan_f::writeHeaderRow()
{
    plan->setHeaderTexts(HeaderTexts);
}

// The state timer: shows the clock and the class, marks unsaved changes and
// enables the read and save commands only while a class is fully named. The
// texts count as they stand, a blank as a character.
void Tplan_f::Timer1Timer()
{
    const QString level = poziom->currentText();
    const QString section = nrklasy->currentText();
    const bool classNamed = !level.isEmpty() && !section.isEmpty();
    controls::setLabelText(Label8, clockText(m_services.clock.now().time()));
    controls::setLabelText(Label4, classNamed ? "Klasa " + level + section : QString());
    controls::setLabelText(Label3, Modified ? "zmiany !" : QString());
    Image1->setVisible(Modified);
    SpeedButton6->setEnabled(classNamed);
    SpeedButton7->setEnabled(classNamed);
}

void Tplan_f::SpeedButton9Click()
{
    Panel1->show();
}

void Tplan_f::BitBtn1Click()
{
    Panel1->hide();
}

void Tplan_f::SpeedButton10Click()
{
    if (!MonthCalendar1)
        createMonthCalendar();
    Panel22->setGeometry(CalendarPanelPlace);
    Panel22->show();
}

void Tplan_f::BitBtn22Click()
{
    Panel22->hide();
}

void Tplan_f::Label7Click()
{
    m_links.showAbout();
}

// The exit. Writing the run history comes first, so that an error there
// leaves the window open and opaque. Closing the program's main window ends
// the program (Qt would end it only for a visible window).
void Tplan_f::SpeedButton1Click()
{
    ZapiszUruchomienia(m_history, m_services.workingFolder);
    Wygaszaj();
    setEnabled(false);
    hide();
    close();
    QCoreApplication::quit();
}

QList<int> Tplan_f::fadeOutOpacities()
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
    for (const int opacity : fadeOutOpacities()) {
        setWindowOpacity(opacity / 255.0);
        flushToWindowSystem();
    }
}

// Read command: every change of either class box runs it too. Unsaved edits
// are replaced without a question; a failed read leaves the grid as it was.
// An edit still open in a cell belongs to the plan shown before: it is
// dropped, so that it cannot land in the plan read.
void Tplan_f::SpeedButton6Click()
{
    Panel1->hide();
    plan->dropOpenEditor();
    readPlan(SciezkaPlanu(ProgramDir, poziom->currentText(), nrklasy->currentText()));
}

void Tplan_f::SpeedButton7Click()
{
    Panel1->hide();
    const QString level = poziom->currentText();
    const QString section = nrklasy->currentText();
    if (!m_services.dialogs.askYesNo(this, "Pytanie", "Zapisać dane dla klasy " + level + section + " ?"))
        return;
    const TPlanRecord record = recordOfGrid();
    const QString path = SciezkaPlanu(ProgramDir, level, section);
    // Another copy of the program may have saved this class meanwhile.
    if (m_planFiles.changedOnDisk(path)
        && !m_services.dialogs.askYesNo(this, "Pytanie",
                                        "Klasa " + level + section
                                            + " została w międzyczasie zapisana przez kogoś innego. Zapisać mimo to ?",
                                        false))
        return;
    ZapiszPlan(path, record);
    m_planFiles.remember(path, record.bytes());
    Modified = false;
    markRoomsTakenElsewhere();
}

// The grid's plan under the class boxes' texts, each field cut to its size.
TPlanRecord Tplan_f::recordOfGrid() const
{
    TPlanRecord record;
    record.setLevel(poziom->currentText());
    record.setSection(nrklasy->currentText());
    plan->storeInto(record);
    return record;
}

// "Czcionka druku": the grid shows the record afterwards whatever the
// chooser's outcome.
void Tplan_f::SpeedButton2Click()
{
    m_links.choosePrintFont();
    applyPrintFontToGrid();
}

// Prints the grid as it stands, saved or not.
void Tplan_f::SpeedButton8Click()
{
    Panel1->hide();
    PrintCanvas *printer = m_printDialogs.choosePrinter(this);
    if (!printer)
        return;
    drawPrintout(*printer);
}

// The preview shows the very page the print command prints.
void Tplan_f::showPrintPreview()
{
    m_printDialogs.showPreview(this, [this](PrintCanvas &canvas) {
        runGuarded(m_services.dialogs, this, [&] { drawPrintout(canvas); });
    });
}

void Tplan_f::drawPrintout(PrintCanvas &canvas)
{
    CzytajFonty(m_printFont, FontFileName);
    printPlan(canvas, m_printFont, Label4->text(),
              [this](int column, int row) { return plan->cell(column, row); });
}

// "Historia": the history window is initialised again from disk (which
// may end the program in network mode) and shown, not modally.
void Tplan_f::SpeedButton5Click()
{
    m_links.showHistory();
}

// "Ochrona danych" and "Moje zadania" start the companion programs and show
// nothing, whether they start or not.
void Tplan_f::SpeedButton4Click()
{
    startCompanion(BackupProgram, {}, m_services.editorFolder);
}

void Tplan_f::SpeedButton3Click()
{
    startCompanion(TaskOrganizer, TaskOrganizerArguments, m_services.editorFolder);
}

void Tplan_f::poziomChange()
{
    SpeedButton6Click();
}

void Tplan_f::nrklasyChange()
{
    SpeedButton6Click();
}

void Tplan_f::planKeyPress()
{
    Modified = true;
}
