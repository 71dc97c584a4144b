/*
 * Tests the fixed-layout font record, its colour values, reading and writing it in the FONT
 * folder, and how it reaches the plan grid. fontFile builds the expected record bytes by hand, so
 * each record test checks against a layout set down independently of TFontRecord. The read and
 * choose tests run in a WorkingFolder whose files the code under test finds through
 * QDir::currentPath(). TestProgram's print dialogs answer the chooser from fontAnswer and record
 * each preset in fontShown. The window tests build a TestMainWindow and check the grid after
 * startup or a button click, and the header test compares rendered pixels with the same text drawn
 * by QPainter.
 */
#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "support/core/io_error_code.h"
#include "support/core/working_folder.h"
#include "support/windows/test_program.h"
#include "windows/main_window/plan_f.h"
#include "windows/print/font_f.h"
#include "windows/print/grid_font.h"
#include "windows/timetable/plan_grid.h"

#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QtEndian>

namespace {

QByteArray fontFile(qint32 colour, const QByteArray &face, qint32 size, quint8 style)
{
    // Zero-filled to the full record size, so every byte the fields below leave out (alignment,
    // the unused rest of the name field) reads as zero, as in a fresh record.
    QByteArray bytes(TFontRecord::Size, '\0');
    qToLittleEndian(colour, bytes.data());
    // The name is a length byte followed by its characters; face must fit the name field, as
    // nothing here cuts it.
    bytes[4] = static_cast<char>(face.size());
    bytes.replace(5, face.size(), face);
    // The point size sits at offset 68 and the style byte at 72, past the 60-character name field
    // (bytes 5 to 64) and its alignment.
    qToLittleEndian(size, bytes.data() + 68);
    bytes[72] = static_cast<char>(style);
    return bytes;
}

// A path relative to the working folder; the tests write, read and lock it directly, while the
// code under test reaches it through fontFilePath and FontFileName.
const QString FontFile = "FONT/font_wabiko_2007.dat";

// The part of an image that differs from its background: the text alone,
// wherever it was drawn.
QImage ink(const QImage &image, QRgb background)
{
    // Grows as the union of every differing pixel; if none differ it stays null, and QImage::copy
    // with a null rectangle returns the whole image.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return image.copy(box);
}

} // namespace

// Lets QTest data columns and QFETCH carry FontChoice values.
Q_DECLARE_METATYPE(FontChoice)

class PrintFontTest : public QObject {
    Q_OBJECT
private slots:
    void record_layout();
    void record_shorterNameKeepsOldTail();
    void record_faceCutTo60();
    void colourValues_data();
    void colourValues();
    void read_noFileChangesNothing();
    void read_fileSetsRecordAndCopies();
    void read_failures_data();
    void read_failures();
    void choose_confirmedWritesRecord();
    void choose_presetsChooserFromFile();
    void choose_cancelWithFileRereadsRecordOnly();
    void choose_cancelWithoutFileWritesNothing();
    void choose_missingFolderKeepsFontButChooserKeepsChoice();
    void choose_readOnlyFileKeepsIt();
    void window_startupAppliesFontToGrid();
    void window_startupShortFontFileStopsSequence();
    void window_buttonAppliesChoiceToGrid();
    void grid_headerWearsPrintFont_data();
    void grid_headerWearsPrintFont();
};

void PrintFontTest::record_layout()
{
    TFontRecord record;
    // Bold | Underline is expected as style byte 5 in the hand-built record, and fromBytes must
    // give every field back unchanged.
    record.setColour(0x00FF8040);
    record.setFaceName(u"Arial");
    record.setPointSize(12);
    record.setStyle(TFontRecord::Bold | TFontRecord::Underline);
    QCOMPARE(record.bytes(), fontFile(0x00FF8040, "Arial", 12, 5));
    const TFontRecord back = TFontRecord::fromBytes(record.bytes());
    QCOMPARE(back.colour(), 0x00FF8040);
    QCOMPARE(back.faceName(), QStringLiteral("Arial"));
    QCOMPARE(back.pointSize(), 12);
    QCOMPARE(back.style(), quint8(5));
}

void PrintFontTest::record_shorterNameKeepsOldTail()
{
    TFontRecord record;
    // Twelve characters, then five: only the length byte and the first five bytes change, so the
    // field reads 5, "Arial", then "er New!" left over from the longer name, while faceName still
    // stops after five characters.
    record.setFaceName(u"Courier New!");
    record.setFaceName(u"Arial");
    QCOMPARE(record.bytes().mid(4, 13), QByteArray("\x05"
                                                   "Arialer New!"));
    QCOMPARE(record.faceName(), QStringLiteral("Arial"));
}

void PrintFontTest::record_faceCutTo60()
{
    TFontRecord record;
    // Of 61 characters only the first 60 are kept; byte 65, just past the field, must stay zero,
    // so the cut also bounds what is written.
    record.setFaceName(QString(61, u'x'));
    QCOMPARE(record.faceName(), QString(60, u'x'));
    QCOMPARE(record.bytes()[65], '\0'); // the alignment after the field is untouched
}

void PrintFontTest::colourValues_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QColor>("colour");
    // Colour values keep red in the low byte and blue in the third: 0x102030 is red 0x30, green
    // 0x20, blue 0x10.
    QTest::newRow("red") << qint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("navy") << qint32(0x800000) << QColor(0, 0, 128);
    QTest::newRow("mixed") << qint32(0x102030) << QColor(0x30, 0x20, 0x10);
    QTest::newRow("window text") << colourvalue::WindowText << QGuiApplication::palette().color(QPalette::WindowText);
}

void PrintFontTest::colourValues()
{
    QFETCH(qint32, value);
    QFETCH(QColor, colour);
    QCOMPARE(colourvalue::toColour(value), colour);
    // Only values with a zero top byte are plain colours that must convert back; the rest, such as
    // a system colour, are checked one way only.
    if ((value & 0xFF000000) == 0)
        QCOMPARE(colourvalue::fromColour(colour), value);
}

void PrintFontTest::read_noFileChangesNothing()
{
    // The FONT folder exists but holds no font file.
    WorkingFolder folder({"FONT"});
    PrintFontState font;
    font.printFaceName = "Times";
    font.printSize = 9;
    // With no file nothing is read: the record stays all zero, and the separately held face and
    // size keep the values set above.
    CzytajFonty(font, fontFilePath(QDir::currentPath(), FontFileName));
    QCOMPARE(font.record.bytes(), QByteArray(TFontRecord::Size, '\0'));
    QCOMPARE(font.printFaceName, QStringLiteral("Times"));
    QCOMPARE(font.printSize, 9);
}

void PrintFontTest::read_fileSetsRecordAndCopies()
{
    WorkingFolder folder({"FONT"});
    // Bytes after the record are ignored on reading and must still be on disk afterwards, as
    // reading never rewrites the file.
    const QByteArray file = fontFile(0xFF, "Liberation Serif", 11, 2) + "bytes after the record";
    folder.writeFile(FontFile, file);
    PrintFontState font;
    CzytajFonty(font, fontFilePath(QDir::currentPath(), FontFileName));
    QCOMPARE(font.printFaceName, QStringLiteral("Liberation Serif"));
    QCOMPARE(font.printSize, 11);
    QCOMPARE(font.record.style(), quint8(2));
    QCOMPARE(folder.readFile(FontFile), file);
}

void PrintFontTest::read_failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("code");
    // A file shorter than a record, or an empty one, fails with code 100; a read-only file fails
    // with code 5 even though its record is complete.
    QTest::newRow("short file") << QByteArray(75, 'x') << false << 100;
    QTest::newRow("empty file") << QByteArray() << false << 100;
    QTest::newRow("read-only file") << fontFile(0, "Arial", 10, 0) << true << 5;
}

void PrintFontTest::read_failures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    QFETCH(int, code);
    WorkingFolder folder({"FONT"});
    folder.writeFile(FontFile, content);
    if (readOnly)
        folder.makeReadOnly(FontFile);
    PrintFontState font;
    QCOMPARE(ioErrorCode([&] { CzytajFonty(font, fontFilePath(QDir::currentPath(), FontFileName)); }), code);
    // A failed read copies nothing into the print size.
    QCOMPARE(font.printSize, 0);
}

void PrintFontTest::choose_confirmedWritesRecord()
{
    WorkingFolder folder({"FONT"});
    TestProgram t;
    Tfont_f holder(t.printDialogs, t.printFont);
    // The fake chooser confirms with this choice; the tests that leave fontAnswer unset expect it
    // to act as a cancel.
    t.printDialogs.fontAnswer = FontChoice{"Liberation Serif", 14, 3, 0x000080};

    holder.ZapiszFonty();

    // The confirmed choice is written as a whole record, and its face and size are copied into the
    // print state.
    QCOMPARE(folder.readFile(FontFile), fontFile(0x000080, "Liberation Serif", 14, 3));
    QCOMPARE(t.printFont.state().printFaceName, QStringLiteral("Liberation Serif"));
    QCOMPARE(t.printFont.state().printSize, 14);
    // Without a file the chooser opened with its own first font.
    QCOMPARE(t.printDialogs.fontShown, QList<FontChoice>{FontChoice({"Tahoma", 8, 0, colourvalue::WindowText})});
    // The holder keeps the choice as the preset for its next opening.
    QCOMPARE(holder.dialogFont(), *t.printDialogs.fontAnswer);
}

void PrintFontTest::choose_presetsChooserFromFile()
{
    WorkingFolder folder({"FONT"});
    // Size 0, style 4 and the colour are passed to the chooser as the file has them, but an empty
    // face falls back to the chooser's own Tahoma.
    folder.writeFile(FontFile, fontFile(0x00FF00, "", 0, 4)); // an empty face keeps the chooser's
    TestProgram t;
    Tfont_f holder(t.printDialogs, t.printFont);
    holder.ZapiszFonty();
    QCOMPARE(t.printDialogs.fontShown.last(), FontChoice({"Tahoma", 0, 4, 0x00FF00}));
}

void PrintFontTest::choose_cancelWithFileRereadsRecordOnly()
{
    WorkingFolder folder({"FONT"});
    TestProgram t;
    folder.writeFile(FontFile, fontFile(0, "Earlier", 7, 0));
    // This first read copies Earlier and 7 into the print state; the file is then replaced under
    // it.
    t.printFont.read();
    const QByteArray file = fontFile(0, "Liberation Mono", 12, 1);
    folder.writeFile(FontFile, file);
    Tfont_f holder(t.printDialogs, t.printFont);

    // With no answer set the chooser is cancelled: the record is reread from the new file, but the
    // copied face and size keep the values of the first read, and the file is left as it was.
    holder.ZapiszFonty();

    QCOMPARE(t.printFont.state().record.faceName(), QStringLiteral("Liberation Mono"));
    QCOMPARE(t.printFont.state().printFaceName, QStringLiteral("Earlier"));
    QCOMPARE(t.printFont.state().printSize, 7);
    QCOMPARE(folder.readFile(FontFile), file);
}

void PrintFontTest::choose_cancelWithoutFileWritesNothing()
{
    WorkingFolder folder({"FONT"});
    TestProgram t;
    Tfont_f holder(t.printDialogs, t.printFont);
    holder.ZapiszFonty();
    // Cancelling with no file creates none and leaves the record zero.
    QCOMPARE(QDir(folder.path("FONT")).entryList(QDir::Files), QStringList());
    QCOMPARE(t.printFont.state().record.bytes(), QByteArray(TFontRecord::Size, '\0'));
}

void PrintFontTest::choose_missingFolderKeepsFontButChooserKeepsChoice()
{
    // No FONT folder, so writing the confirmed choice fails with code 3.
    WorkingFolder folder;
    TestProgram t;
    Tfont_f holder(t.printDialogs, t.printFont);
    const FontChoice chosen{"Liberation Sans", 20, 0, 0xFF};
    t.printDialogs.fontAnswer = chosen;

    QCOMPARE(ioErrorCode([&] { holder.ZapiszFonty(); }), 3);

    // The failed write leaves the record and the print size as they were.
    QCOMPARE(t.printFont.state().record.bytes(), QByteArray(TFontRecord::Size, '\0'));
    QCOMPARE(t.printFont.state().printSize, 0);
    // Reopened and cancelled: the preset shown is the choice whose write failed, so the holder
    // keeps it even though the file does not.
    t.printDialogs.fontAnswer.reset();
    holder.ZapiszFonty();
    QCOMPARE(t.printDialogs.fontShown.last(), chosen);
}

void PrintFontTest::choose_readOnlyFileKeepsIt()
{
    WorkingFolder folder({"FONT"});
    const QByteArray file = fontFile(0, "Liberation Mono", 12, 1);
    folder.writeFile(FontFile, file);
    folder.makeReadOnly(FontFile);
    TestProgram t;
    Tfont_f holder(t.printDialogs, t.printFont);
    t.printDialogs.fontAnswer = FontChoice{"Liberation Sans", 20, 0, 0};

    // The record is read before the chooser opens, and on a read-only file that read already fails
    // with code 5, so nothing is chosen or written.
    QCOMPARE(ioErrorCode([&] { holder.ZapiszFonty(); }), 5);
    QVERIFY(t.printDialogs.fontShown.isEmpty()); // the read failed first: no chooser
    QCOMPARE(folder.readFile(FontFile), file);
}

void PrintFontTest::window_startupAppliesFontToGrid()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    // Colour 0x0000FF is red in the record's byte order, hence the red text expected below.
    folder.writeFile(FontFile, fontFile(0x0000FF, "Liberation Serif", 13, TFontRecord::Italic));
    TestProgram t;
    // Building the window alone reads the font file and applies it to the grid.
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    QCOMPARE(t.dialogs.errors, QStringList());
    QCOMPARE(grid->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(grid->font().pointSize(), 13);
    QVERIFY(grid->font().italic());
    QVERIFY(!grid->font().bold());
    QCOMPARE(grid->palette().color(QPalette::Text), QColor(Qt::red));
}

void PrintFontTest::window_startupShortFontFileStopsSequence()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    // Ten bytes are fewer than a record: startup reports the read error and goes no further.
    folder.writeFile(FontFile, QByteArray(10, 'x'));
    TestProgram t;
    TestMainWindow window(t);
    QCOMPARE(t.dialogs.errors, QStringList{"Read beyond end of file"});
    QVERIFY(!QFile::exists(folder.path("PLAN/.dat"))); // no plan was loaded
    // The header stays blank, as the startup steps after the font were not run.
    QCOMPARE(control<PlanGrid>(window, "grid")->horizontalHeaderItem(0)->text(), QString());
}

void PrintFontTest::window_buttonAppliesChoiceToGrid()
{
    WorkingFolder folder({"Admini", "PLAN", "FONT"});
    TestProgram t;
    TestMainWindow window(t);
    PlanGrid *grid = control<PlanGrid>(window, "grid");
    Tfont_f holder(t.printDialogs, t.printFont);
    // The window's print font button is routed to this holder, so the click runs the same
    // choose-and-write path as the choose tests.
    t.links.choosePrintFont = [&] { holder.ZapiszFonty(); };
    t.printDialogs.fontAnswer = FontChoice{"Liberation Mono", 16, TFontRecord::Bold, 0x008000};

    control<QToolButton>(window, "printFontButton")->click();

    QCOMPARE(grid->font().family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(grid->font().pointSize(), 16);
    QVERIFY(grid->font().bold());
    QCOMPARE(grid->palette().color(QPalette::Text), QColor(0, 128, 0));
    // The file holds exactly one record and nothing after it.
    QCOMPARE(folder.readFile(FontFile).size(), TFontRecord::Size);
}

void PrintFontTest::grid_headerWearsPrintFont_data()
{
    using Fonts = QList<FontChoice>; // set in turn
    QTest::addColumn<Fonts>("fonts");
    QTest::newRow("serif") << Fonts{{"Liberation Serif", 10, 0, 0x0000FF}};
    QTest::newRow("bold italic") << Fonts{{"DejaVu Sans", 9, TFontRecord::Bold | TFontRecord::Italic, 0x800000}};
    // Two fonts in turn: the second must replace every trait of the first, turning bold off and
    // underline on.
    QTest::newRow("set again") << Fonts{{"Liberation Mono", 9, TFontRecord::Bold, 0x008000},
                                        {"DejaVu Serif", 10, TFontRecord::Italic | TFontRecord::Underline, 0x800080}};
}

void PrintFontTest::grid_headerWearsPrintFont()
{
    QFETCH(QList<FontChoice>, fonts);
    // The header's own background colour, as grabbed in RGB32.
    const QRgb background = 0xFFF2F2F2;
    PlanGrid grid;
    grid.setHeaderTexts({"Pon"});
    QHeaderView *header = grid.horizontalHeader();
    // The section without its grid lines at the right and the bottom.
    const QRect section(0, 0, header->sectionSize(0) - 1, header->height() - 1);

    for (const FontChoice &choice : fonts) {
        // The choice goes through a record built from bytes, the same route a font file takes into
        // the grid.
        UstawFontPlanu(grid, TFontRecord::fromBytes(
                                 fontFile(choice.colour, choice.face.toLatin1(), choice.pointSize, choice.style)));

        // Converted to RGB32 so that pixels compare as opaque QRgb values.
        const QImage shown = header->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The header keeps its own background and grid lines.
        QCOMPARE(shown.pixel(1, 1), background);
        // The pixels just right of and just below the section are the grid lines, in 0xFFA0A0A0.
        QCOMPARE(shown.pixel(section.right() + 1, 1), 0xFFA0A0A0);
        QCOMPARE(shown.pixel(1, section.bottom() + 1), 0xFFA0A0A0);

        QFont font(choice.face);
        font.setPointSize(choice.pointSize);
        font.setBold(choice.style & TFontRecord::Bold);
        font.setItalic(choice.style & TFontRecord::Italic);
        font.setUnderline(choice.style & TFontRecord::Underline);
        // A reference drawn on the same background with the same font and pen; since only the ink
        // boxes of the two images are compared, the 4-pixel inset and the vertical placement need
        // not match the header's.
        QImage expected(section.size(), QImage::Format_RGB32);
        expected.fill(background);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(colourvalue::toColour(choice.colour));
        painter.drawText(section.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "Pon"); // room for a slant
        // Ended before the image is read, so all drawing is finished.
        painter.end();
        // Face, size, style and colour: the same text in the same pixels.
        QCOMPARE(ink(shown.copy(section), background), ink(expected, background));
    }
}

QTEST_MAIN(PrintFontTest)
#include "tst_print_font.moc"
