/*
 * Checks that the timetable grid and its header show short texts whole, that texts cut by their
 * column reach the user whole through a tooltip and screen readers, and that the grid keeps its
 * font and colours when the desktop theme changes. Each test builds a Screen, which is a working
 * folder, an optional stored print font and the main window, with its grid found by name.
 * Screen::shownText renders the grid onto a TextRecorder, whose engine records each drawn text at
 * its mapped start point and marks text that runs past the clip. It then joins the texts that
 * start inside the cell. cleanup restores the desktop font, palette and tooltip captured in
 * initTestCase, so one test's theme does not reach the next.
 */
#include "core/print/font_record.h"
#include "support/core/school_builder.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/program/application_setup.h"
#include "windows/timetable/plan_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPaintEngine>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <algorithm>

namespace {

// How a text drawn past the clip around it is read.
const QString CutOff = QStringLiteral(" (cut off)");

// A paint device that keeps the texts drawn on it, each with where it
// starts: what a grid shows of a cell's text, read as text.
class TextRecorder : public QPaintDevice {
public:
    // One drawn text and its start point, in the coordinates of the widget passed to the
    // constructor, after the painter's transform.
    struct Drawn {
        QPointF at;
        QString text;
    };

    // Size and vertical logical DPI are copied once, so the grid lays out its texts as it does on
    // screen; a later resize of the widget is not seen.
    explicit TextRecorder(const QWidget &shown)
        : m_size(shown.size())
        , m_dpi(shown.logicalDpiY())
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

    // The texts that start within the area, left to right, as one.
    QString textIn(const QRect &area) const
    {
        // A text belongs to the area only by its start point, so a text that starts in the cell
        // but runs beyond it still counts as that cell's text.
        QList<Drawn> inside;
        for (const Drawn &drawn : m_engine.drawn)
            if (area.contains(drawn.at.toPoint()))
                inside << drawn;
        // Sorting puts pieces in reading order before joining: items at x 40 and x 12 give the one
        // at 12 first, with no separator between them.
        std::sort(inside.begin(), inside.end(), [](const Drawn &a, const Drawn &b) { return a.at.x() < b.at.x(); });
        QString text;
        for (const Drawn &drawn : inside)
            text += drawn.text;
        return text;
    }

protected:
    // Both DPI axes report the vertical DPI, and a pixel ratio of 1 keeps the recorded points in
    // unscaled widget pixels.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    // Transforms come with the state; the texts are kept where they land,
    // the rest is drawn nowhere.
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature means the painter has no reason to emulate any of them through
        // other engine calls.
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // render paints the viewport and header with the painter translated to their offsets, so
        // mapping through the current transform gives points in the grid's own coordinates.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        // Everything but text is dropped; only texts matter to the tests.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        // A text that runs past the clip the painter draws it in is seen cut.
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            // The check uses the painter's coordinates, the same space as the clip. Example: a
            // text at x 2 that is 30 wide ends at 32, past a clip whose right edge is 26, so it is
            // stored with CutOff and can no longer equal the cell's text.
            const bool clipped = painter()->hasClipping()
                                 && at.x() + item.width() > painter()->clipBoundingRect().right();
            drawn.append({m_transform.map(at), clipped ? item.text() + CutOff : item.text()});
        }
        Type type() const override { return User; }

        QList<Drawn> drawn;

    private:
        QTransform m_transform;
    };

    QSize m_size;
    int m_dpi;
    // Mutable so the const paintEngine can hand out a pointer the painter draws through.
    mutable Engine m_engine;
};

// A desktop style whose item views keep wide margins beside their texts.
class WideItemMargins : public QProxyStyle {
public:
    // Built on Fusion so the test does not depend on whichever style the desktop uses.
    WideItemMargins()
        : QProxyStyle(QStringLiteral("fusion"))
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Item views leave this margin beside a cell's text, so raising it to 6 leaves less room
        // for the text in each narrow column.
        return metric == PM_FocusFrameHMargin ? 6 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Relative to the working folder, whose FONT directory is created with it.
const QString FontFile = QStringLiteral("FONT/font_wabiko_2007.dat");

// The main window on a working folder, its print font stored when a face
// is given.
struct Screen {
    // An empty face writes no record; otherwise the record is in place before the window is made.
    explicit Screen(const QString &face = QString(), int pointSize = 0)
    {
        if (!face.isEmpty()) {
            TFontRecord record;
            record.setFaceName(face);
            record.setPointSize(pointSize);
            folder.writeFile(FontFile, record.bytes());
        }
        // The window is optional so that it is made only after the font file. folder, t and window
        // are members built in declaration order and destroyed in reverse.
        window.emplace(t);
        grid = control<PlanGrid>(*window, "grid");
    }

    // The cell's text as the grid draws it, column 0 to 14, row 0 the header.
    QString shownText(int column, int row) const
    {
        // Rendering the whole grid records header and cell texts together; the rectangles below
        // pick out one of them.
        TextRecorder shown(*grid);
        grid->render(&shown);
        // A header section has no item, so its rectangle comes from the section's position and
        // size in the header's viewport and is then shifted into grid coordinates.
        if (row == 0) {
            QHeaderView *header = grid->horizontalHeader();
            const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                header->height());
            return shown.textIn(section.translated(header->viewport()->mapTo(grid, QPoint())));
        }
        // Callers count row 0 as the header, so grid rows are one lower.
        const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
        return shown.textIn(cell.translated(grid->viewport()->mapTo(grid, QPoint())));
    }

    // The tooltip that the mouse resting on the cell shows, empty for none.
    QString toolTip(int column, int row) const
    {
        // A ToolTip help event goes to the widget that would get it under a resting mouse: the
        // cell viewport, or the header viewport for row 0.
        QWidget *area = grid->viewport();
        QPoint centre = grid->visualItemRect(grid->item(row - 1, column)).center();
        if (row == 0) {
            area = grid->horizontalHeader()->viewport();
            // The header point is 3 pixels into the section, so it hits that section and not its
            // neighbour.
            centre = {grid->horizontalHeader()->sectionViewportPosition(column) + 3, area->height() / 2};
        }
        QHelpEvent event(QEvent::ToolTip, centre, area->mapToGlobal(centre));
        QApplication::sendEvent(area, &event);
        // An area without a tooltip leaves the event to others.
        return event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // The accessible cell for a grid row, with the same row shift as shownText, so it is meant
    // only for rows of 1 and above.
    QAccessibleInterface *readerOf(int column, int row) const
    {
        return QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(row - 1, column);
    }

    WorkingFolder folder{{"Admini", "PLAN", "FONT"}};
    TestProgram t;
    std::optional<TestMainWindow> window;
    PlanGrid *grid = nullptr;
};

// Monday's room at the first lesson, taken by class 2B too.
RoomBookings mondayFirstTakenBy2B(const QString &room)
{
    return RoomBookings({schoolClass({"2B", {"0/1 Fizyka@" + room}})}, "1A");
}

} // namespace

// QTest runs each _data slot to feed rows to the slot of the same name, and cleanup runs after
// every test function.
class GridTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void shortTexts_showWhole_data();
    void shortTexts_showWhole();
    void shortRoom_showsWholeUnderStyleOfWideMargins();
    void cutText_wholeInTooltipAndForScreenReaders_data();
    void cutText_wholeInTooltipAndForScreenReaders();
    void cutHeader_wholeInTooltip();
    void font_keptWhenDesktopThemeChangesIt_data();
    void font_keptWhenDesktopThemeChangesIt();

private:
    // Captured once, before any test changes them, so that cleanup can restore them.
    QFont m_desktopFont;
    QPalette m_desktopPalette;
};

void GridTextsTest::initTestCase()
{
    // Keeps the application running when a test's main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop values are read after the program's own setup, so cleanup returns to that setup.
    setUpApplication(*qApp);
    m_desktopFont = QApplication::font();
    m_desktopPalette = QApplication::palette();
}

// A test that plays the desktop's theme leaves the desktop as it found it.
void GridTextsTest::cleanup()
{
    // The per-class fonts are reset as well, because a font set for a class would otherwise still
    // apply over the application font.
    for (const char *viewClass : {"QAbstractItemView", "QHeaderView"})
        QApplication::setFont(m_desktopFont, viewClass);
    QApplication::setFont(m_desktopFont);
    QApplication::setPalette(m_desktopPalette);
    // A tooltip left visible would make QToolTip::isVisible true in the next test.
    QToolTip::hideText();
}

// The narrowest columns of their kind: Friday's room (26 pixels) and
// Monday's day (66); row 0 is the header.
void GridTextsTest::shortTexts_showWhole_data()
{
    QTest::addColumn<QString>("face"); // of the print font, none if empty
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    const struct {
        const char *name;
        QString face;
        int pointSize;
    } fonts[] = {{"window's font", {}, 0}, {"Arial 8", QStringLiteral("Arial"), 8}};
    for (const auto &font : fonts) {
        // Each row name pairs the font case with the text being checked.
        const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", font.name, what); };
        // Column 10 is the room column, headed Sala; rows 1 and 13 put a room at two different
        // lessons.
        row("room 12a") << font.face << font.pointSize << 10 << 1 << QStringLiteral("12a");
        row("room 105") << font.face << font.pointSize << 10 << 13 << QStringLiteral("105");
        row("hours") << font.face << font.pointSize << 0 << 1 << QStringLiteral("8:00-8:45");
        row("header Poniedziałek") << font.face << font.pointSize << 1 << 0 << QStringLiteral("Poniedziałek");
        row("header Sala") << font.face << font.pointSize << 10 << 0 << QStringLiteral("Sala");
    }
}

void GridTextsTest::shortTexts_showWhole()
{
    QFETCH(QString, face);
    QFETCH(int, pointSize);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    Screen screen(face, pointSize);
    // Header texts come from the grid itself, so row 0 is left unset.
    if (row > 0)
        screen.grid->setCell(column, row, text);

    QCOMPARE(screen.shownText(column, row), text);
    // A text shown whole needs no tooltip.
    QCOMPARE(screen.toolTip(column, row), QString());
}

void GridTextsTest::shortRoom_showsWholeUnderStyleOfWideMargins()
{
    // The style is restored by name, and the scope guard does it even when a QCOMPARE leaves the
    // test early.
    const QString desktopStyle = QApplication::style()->name();
    QApplication::setStyle(new WideItemMargins);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(desktopStyle); });
    Screen screen;
    screen.grid->setCell(10, 1, QStringLiteral("12a"));

    QCOMPARE(screen.shownText(10, 1), QStringLiteral("12a"));
}

void GridTextsTest::cutText_wholeInTooltipAndForScreenReaders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("takenBy2B"); // the room 2B holds at Monday's first lesson
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("toolTip"); // the description is the same

    // The clash line follows the room's own name, after a newline, when the room is also cut.
    const QString clash = QStringLiteral("Sala pracownia chemiczna zajęta także przez: 2B (Fizyka)");
    QTest::newRow("long subject") << 1 << QStringLiteral("Wychowanie fizyczne") << QString() << true
                                  << QStringLiteral("Wychowanie fizyczne");
    QTest::newRow("long room") << 2 << QStringLiteral("pracownia chemiczna") << QString() << true
                               << QStringLiteral("pracownia chemiczna");
    QTest::newRow("long room taken") << 2 << QStringLiteral("pracownia chemiczna")
                                     << QStringLiteral("pracownia chemiczna") << true
                                     << QStringLiteral("pracownia chemiczna\n") + clash;
    QTest::newRow("short room taken") << 2 << QStringLiteral("12a") << QStringLiteral("12a") << false
                                      << QStringLiteral("Sala 12a zajęta także przez: 2B (Fizyka)");
}

void GridTextsTest::cutText_wholeInTooltipAndForScreenReaders()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, takenBy2B);
    QFETCH(bool, cut);
    QFETCH(QString, toolTip);
    Screen screen;
    screen.grid->setCell(column, 1, text);
    if (!takenBy2B.isEmpty())
        screen.grid->setRoomBookings(mondayFirstTakenBy2B(takenBy2B));

    // A cut text never compares equal, because the recorder adds CutOff to it or only part of it
    // starts in the cell.
    QCOMPARE(screen.shownText(column, 1) != text, cut);
    QCOMPARE(screen.toolTip(column, 1), toolTip);
    // Screen readers get the whole text as the name and the tooltip as the description.
    QCOMPARE(screen.readerOf(column, 1)->text(QAccessible::Name), text);
    QCOMPARE(screen.readerOf(column, 1)->text(QAccessible::Description), toolTip);
}

// A print font too large for the header's narrow columns.
void GridTextsTest::cutHeader_wholeInTooltip()
{
    // Liberation Sans at 12 points is too wide for the header's day columns.
    Screen screen(QStringLiteral("Liberation Sans"), 12);

    QVERIFY(screen.shownText(1, 0) != QStringLiteral("Poniedziałek"));
    QCOMPARE(screen.toolTip(1, 0), QStringLiteral("Poniedziałek"));
    QCOMPARE(screen.toolTip(0, 0), QString()); // "Godziny" fits
}

void GridTextsTest::font_keptWhenDesktopThemeChangesIt_data()
{
    QTest::addColumn<QString>("face"); // of the print font, none if empty
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize"); // -1: the point size holds
    // MS Sans Serif with a pixel size of 11 is the window's own font. A print face stored with
    // size 0 keeps its family but takes that pixel size.
    QTest::newRow("window's font") << QString() << 0 << QStringLiteral("MS Sans Serif") << 11;
    QTest::newRow("print face of size 0")
        << QStringLiteral("Liberation Serif") << 0 << QStringLiteral("Liberation Serif") << 11;
    QTest::newRow("print font") << QStringLiteral("Arial") << 8 << QStringLiteral("Arial") << -1;
}

void GridTextsTest::font_keptWhenDesktopThemeChangesIt()
{
    QFETCH(QString, face);
    QFETCH(int, pointSize);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    Screen screen(face, pointSize);
    PlanGrid *grid = screen.grid;
    QHeaderView *header = grid->horizontalHeader();
    grid->setCell(10, 1, QStringLiteral("12a"));
    const QFont design = grid->font();
    // QFontInfo gives the face actually used, so the comparison after the theme change catches a
    // different resolved face.
    const QString shownFace = QFontInfo(design).family();
    const QColor text = grid->palette().color(QPalette::Text);
    const QColor base = grid->palette().color(QPalette::Base);
    QCOMPARE(design.family(), family);
    QCOMPARE(design.pixelSize(), pixelSize);
    // A pixel size of -1 means the font is set in points, so those are checked instead.
    if (pixelSize == -1)
        QCOMPARE(design.pointSize(), pointSize);
    QCOMPARE(header->font(), design);

    // A dark theme with a large face of its own, for the program and for
    // item views and headers alike.
    const QFont themeFont(QStringLiteral("DejaVu Serif"), 15);
    // The theme sets its font for the application and for the view and header classes, as a
    // desktop theme can, to test both ways a font reaches the grid.
    QApplication::setFont(themeFont);
    for (const char *viewClass : {"QAbstractItemView", "QHeaderView"})
        QApplication::setFont(themeFont, viewClass);
    // The first colour is the button colour and the second the window colour; text and base are
    // set below so the grid's own colours can be compared with them.
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    QApplication::setPalette(dark);

    // The grid's font, its resolved face, the header's font and both colours must be unchanged,
    // and both narrow texts must still show whole.
    QCOMPARE(grid->font(), design);
    QCOMPARE(QFontInfo(grid->font()).family(), shownFace);
    QCOMPARE(header->font(), design);
    QCOMPARE(grid->palette().color(QPalette::Text), text);
    QCOMPARE(grid->palette().color(QPalette::Base), base);
    QCOMPARE(screen.shownText(10, 1), QStringLiteral("12a"));
    QCOMPARE(screen.shownText(1, 0), QStringLiteral("Poniedziałek"));
}

QTEST_MAIN(GridTextsTest)
#include "tst_grid_texts.moc"
