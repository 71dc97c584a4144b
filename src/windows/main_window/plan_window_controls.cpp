#include "windows/main_window/plan_window_controls.h"

#include "core/about/maker_card.h"
#include "windows/shared/accessibility.h"
#include "windows/shared/clickable_label.h"
#include "windows/shared/controls.h"
#include "windows/shared/focus_cycle.h"
#include "windows/shared/panel_focus.h"
#include "windows/timetable/plan_grid.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using controls::GlyphSide;
using controls::picture;

namespace {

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
    "Polecenia dla całej szkoły: menu planu (prawy przycisk myszy, Shift+F10 lub klawisz menu)",
    "albo przycisk \"Cała szkoła\" nad planem (Alt+C).",
    "W planie: Enter kończy wpis i przechodzi komórkę niżej, Shift+Enter wyżej, Tab do następnej komórki;",
    "Ctrl+C kopiuje, Ctrl+X wycina, Ctrl+V wkleja, Delete czyści, Ctrl+Z cofa, Ctrl+Y ponawia.",
    "Ctrl+O czyta plan, Ctrl+S zapisuje plan, Ctrl+P drukuje plan, F1 otwiera pomoc, Alt+K kończy pracę.",
    "Ctrl+Tab lub F6 przechodzi do pól klasy i przycisków, Ctrl+Shift+Tab lub Shift+F6 wraca;",
    "Spacja lub Enter uruchamia wybrany przycisk; Esc zamyka pomoc i kalendarz.",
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

} // namespace

void PlanWindowControls::buildControls(QWidget &window)
{
    createControls(window);
    createPanels(window);
    nameControls();
}

// Windowed controls (grid, boxes, panels) lie above labels, pictures, bevels
// and flat buttons, so the latter are created first, each group in the
// window's creation order.
void PlanWindowControls::createControls(QWidget &window)
{
    QWidget *const parent = &window;
    exitButton = controls::speedButton(parent, {639, 391, 129, 22}, "&Koniec pracy", picture("exit"), {17, 17},
                                       GlyphSide::Right);
    saveButton = controls::speedButton(parent, {8, 346, 145, 22}, "Zapisz plan lekcji", picture("save"), {18, 19});
    printButton = controls::speedButton(parent, {8, 392, 145, 22}, "Drukuj plan lekcji", picture("print"), {18, 18});
    classCaption = controls::label(parent, {462, 388}, "Klasa", arial(11), controls::Navy);

    changesIcon = new QLabel(parent);
    changesIcon->setGeometry(168, 316, 37, 37);
    changesIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    changesIcon->setPixmap(picture("changes_32").pixmap(32, 32));
    changesIcon->setAccessibleName("Niezapisane zmiany");

    changesLabel = controls::label(parent, {167, 359}, "zmiany !", msSansSerif(11),
                                   window.palette().color(QPalette::WindowText));
    classLabel = controls::label(parent, {12, 16}, "Label4", msSansSerif(13, true), controls::Gray);
    helpButton = controls::speedButton(parent, {640, 346, 128, 22}, "Pomoc", picture("help"), {20, 20},
                                       GlyphSide::Right);
    todayFrame = controls::bevel(parent, {211, 329, 403, 85}, true);
    dateLabel = controls::label(parent, {264, 378}, "Label5", arial(11), controls::Navy);
    nameDayLabel = controls::label(parent, {264, 394}, "Label6", arial(11), controls::Navy);
    calendarButton = controls::speedButton(parent, {224, 378, 25, 25}, QString(), picture("calendar"), {17, 17});
    calendarButton->setAccessibleName("Kalendarz");
    calendarButton->setToolTip("Kalendarz");
    programCaption = controls::label(parent, {224, 337}, "Mini edytor planu lekcji", msSansSerif(13), controls::Gray);
    readButton = controls::speedButton(parent, {8, 324, 145, 22}, "Czytaj plan lekcji", picture("read"), {19, 19});
    creditLabel = controls::label<ClickableLabel>(parent, {524, 339}, "© " + Maker.name, msSansSerif(11),
                                                  controls::Gray);
    creditLabel->setCursor(Qt::PointingHandCursor);
    creditLabel->setToolTip("O autorze");
    printFontButton = controls::speedButton(parent, {8, 369, 145, 22}, "Czcionka druku", picture("font"), {24, 24});
    tasksButton = controls::speedButton(parent, {640, 324, 128, 22}, "Moje zadania", picture("tasks"), {17, 17},
                                        GlyphSide::Right);
    clockLabel = new QLabel(parent);
    clockLabel->setGeometry(717, 17, 48, 16);
    clockLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    clockLabel->setFont(msSansSerif(13));
    controls::setTextColor(clockLabel, controls::Gray);
    controls::setLabelText(clockLabel, "00:00:00");
    backupButton = controls::speedButton(parent, {8, 303, 145, 22}, "Ochrona danych", picture("backup"), {17, 17});
    historyButton = controls::speedButton(parent, {640, 303, 128, 22}, "Historia", picture("history"), {17, 17},
                                          GlyphSide::Right);
    // Above the grid's right end, where the design leaves the row free
    // between the class label and the clock.
    schoolButton = controls::speedButton(parent, {578, 13, 110, 22}, "&Cała szkoła", QIcon(), {});
    schoolButton->setPopupMode(QToolButton::InstantPopup);
    schoolButton->setAccessibleName("Cała szkoła");
    schoolButton->setToolTip("Polecenia dla wszystkich klas (Alt+C)");

    grid = new PlanGrid(parent);
    grid->setGeometry(8, 38, 760, 255);
    grid->setAccessibleName("Plan lekcji");
}

void PlanWindowControls::createPanels(QWidget &window)
{
    calendarPanel = new QFrame(&window);
    calendarPanel->setGeometry(261, 128, 60, 49);
    calendarPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    controls::setBackground(calendarPanel, Qt::white);
    calendarPanel->hide();
    calendarFrame = controls::bevel(calendarPanel, {8, 8, 521, 185}, false);
    closeCalendarButton = controls::bitmapButton(calendarPanel, {208, 200, 145, 25}, "Zamknij kalendarz",
                                                 picture("close_calendar"), {17, 17});
    // Enter runs a focused close button, as it runs the window's commands.
    closeCalendarButton->setAutoDefault(true);

    sectionBox = classBox(&window, {550, 384, 57, 23}, "nrklasy", "Oddział");
    levelBox = classBox(&window, {499, 384, 45, 23}, "poziom", "Poziom");

    helpPanel = new QFrame(&window);
    helpPanel->setGeometry(8, 38, 760, 376);
    helpPanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    controls::setBackground(helpPanel, HelpPanelColour);
    helpPanel->hide();
    closeHelpButton = controls::bitmapButton(helpPanel, {316, 333, 153, 25}, "Zamknij okono pomocy",
                                             picture("close_help"), {9, 11});
    closeHelpButton->setAutoDefault(true);
}

// The names tests and tools find the controls by; they are the members'
// own, and stay whatever the texts on the screen.
void PlanWindowControls::nameControls()
{
    const QList<std::pair<QObject *, const char *>> names = {
        {exitButton, "exitButton"},
        {saveButton, "saveButton"},
        {printButton, "printButton"},
        {classCaption, "classCaption"},
        {changesIcon, "changesIcon"},
        {changesLabel, "changesLabel"},
        {classLabel, "classLabel"},
        {helpButton, "helpButton"},
        {todayFrame, "todayFrame"},
        {dateLabel, "dateLabel"},
        {nameDayLabel, "nameDayLabel"},
        {calendarButton, "calendarButton"},
        {programCaption, "programCaption"},
        {readButton, "readButton"},
        {creditLabel, "creditLabel"},
        {printFontButton, "printFontButton"},
        {tasksButton, "tasksButton"},
        {clockLabel, "clockLabel"},
        {backupButton, "backupButton"},
        {historyButton, "historyButton"},
        {schoolButton, "schoolButton"},
        {grid, "grid"},
        {calendarPanel, "calendarPanel"},
        {calendarFrame, "calendarFrame"},
        {closeCalendarButton, "closeCalendarButton"},
        {sectionBox, "sectionBox"},
        {levelBox, "levelBox"},
        {helpPanel, "helpPanel"},
        {closeHelpButton, "closeHelpButton"},
    };
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));
}

// The help's memo is made when the help is first shown: until then nothing
// on the screen needs it.
void PlanWindowControls::createHelpText()
{
    helpText = new QPlainTextEdit(helpPanel);
    helpText->setObjectName("helpText");
    helpText->setGeometry(9, 12, 736, 233);
    helpText->setFont(arial(12));
    controls::setTextColor(helpText, controls::Navy);
    helpText->setPlainText(HelpLines.join(u'\n'));
    // It takes no input, but the focus, for the keys to read it with and to
    // keep them from the grid under the panel; Tab leads on to the close
    // button.
    helpText->setReadOnly(true);
    helpText->setTabChangesFocus(true);
    helpText->setAccessibleName("Pomoc");
    helpText->show();
}

// The month calendar is made when the calendar panel is first shown, on
// today's date of the start-up, and keeps what the user does with it.
void PlanWindowControls::createMonthCalendar(const QDate &today)
{
    monthCalendar = new QCalendarWidget(calendarPanel);
    monthCalendar->setObjectName("monthCalendar");
    monthCalendar->setGeometry(24, 24, 481, 154);
    monthCalendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    if (today.isValid())
        monthCalendar->setSelectedDate(today);
    QWidget::setTabOrder(grid, monthCalendar);
    QWidget::setTabOrder(monthCalendar, closeCalendarButton);
    // The year is typed into a box of the calendar's own.
    nameWithFocusProxies(monthCalendar, "Kalendarz miesiąca");
    if (auto *year = monthCalendar->findChild<QSpinBox *>())
        nameWithFocusProxies(year, "Rok");
    monthCalendar->show();
}

// The grid comes first, then the calendar panel, the class boxes and the help
// panel; the commands follow, column by column as they stand, and last the
// whole school's menu above the grid's end. Tab moves between the grid's
// cells, so Ctrl+Tab and F6 lead out of it.
QList<QWidget *> PlanWindowControls::focusOrder() const
{
    return {grid,         monthCalendar, closeCalendarButton, sectionBox,      levelBox,    closeHelpButton,
            backupButton, readButton,    saveButton,          printFontButton, printButton, calendarButton,
            creditLabel,  historyButton, tasksButton,         helpButton,      exitButton,  schoolButton};
}

// Ctrl+Tab and F6 visit the class boxes as the class reads, "Poziom" before
// "Oddział"; Tab keeps the design's order.
QList<QWidget *> PlanWindowControls::cycleOrder() const
{
    if (helpPanel->isVisible())
        return {helpText, closeHelpButton};
    QList<QWidget *> order = focusOrder();
    order.swapItemsAt(order.indexOf(sectionBox), order.indexOf(levelBox));
    if (calendarPanel->isVisible())
        order.removeOne(grid);
    return order;
}

void PlanWindowControls::setUpKeyboard(QWidget &window)
{
    const QList<QWidget *> order = focusOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        if (order[i] && order[i + 1])
            QWidget::setTabOrder(order[i], order[i + 1]);
    }
    new FocusCycle(&window, [this] { return cycleOrder(); });
    panelFocus = new PanelFocus(grid, &window);
    panelFocus->addPanel(calendarPanel, [this] { return QList<QWidget *>{monthCalendar, closeCalendarButton}; });
    panelFocus->addPanel(helpPanel, [this] { return QList<QWidget *>{helpText, closeHelpButton}; });
    giveKey(readButton, QKeySequence(Qt::CTRL | Qt::Key_O));
    giveKey(saveButton, QKeySequence(Qt::CTRL | Qt::Key_S));
    giveKey(printButton, QKeySequence(Qt::CTRL | Qt::Key_P));
    giveKey(helpButton, QKeySequence(Qt::Key_F1));
    exitButton->setToolTip("Koniec pracy (Alt+K)");
    // The caption "Klasa" names the boxes for screen readers.
    classCaption->setBuddy(levelBox);
}
