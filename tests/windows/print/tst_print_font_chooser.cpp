/*
 * Tests the font chooser that embeds Qt's font dialog: what it shows for a preset, what OK gives
 * back untouched, and how a face listed with a foundry suffix is returned. The helpers find the
 * embedded dialog's widgets by its translated label texts and press the chooser's own button box,
 * so each test acts as the user would. Later tests go through QtPrintDialogs::chooseFont and
 * Tfont_f::ZapiszFonty, with whenModalShown pressing OK or Cancel on the modal chooser. The last
 * checks that an untouched OK writes back the very record the chooser opened with, or the default
 * font when there was no file.
 */
#include "core/print/print_font.h"
#include "core/shared/colour_value.h"
#include "support/core/working_folder.h"
#include "support/windows/modal_answer.h"
#include "support/windows/test_program.h"
#include "windows/print/font_chooser.h"
#include "windows/print/font_f.h"
#include "windows/print/print_dialogs.h"
#include "windows/program/application_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// Lets FontChoice fill QTest data columns.
Q_DECLARE_METATYPE(FontChoice)

char *toString(const FontChoice &font)
{
    // QCOMPARE prints a FontChoice through this overload when a comparison fails; the colour goes
    // through quint32 so that qint32(0xFF000005u) prints as ff000005, not as a negative number.
    return qstrdup(QStringLiteral("%1, %2 pt, style %3, colour %4")
                       .arg(font.face)
                       .arg(font.pointSize)
                       .arg(font.style)
                       .arg(quint32(font.colour), 8, 16, QLatin1Char('0'))
                       .toUtf8());
}

namespace {

// Short names for the style bits, so data rows read as plain combinations.
constexpr quint8 Bold = TFontRecord::Bold;
constexpr quint8 Italic = TFontRecord::Italic;
constexpr quint8 Underline = TFontRecord::Underline;
constexpr quint8 StrikeOut = TFontRecord::StrikeOut;

// Ends the dialog the way the user does: with its own OK or Cancel button.
void press(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // Only direct children are searched, so a button box nested deeper, as in the embedded font
    // dialog, is never the one pressed.
    dialog.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly)->button(which)->click();
}

// The embedded font dialog's list of faces: the one that offers DejaVu Sans.
QListView *familyList(const FontChooser &chooser)
{
    for (QListView *list : chooser.findChildren<QListView *>()) {
        const QAbstractItemModel *faces = list->model();
        // Of the several list views the face list is the one with an exact DejaVu Sans row; where
        // that face is missing, none is found.
        if (!faces->match(faces->index(0, 0), Qt::DisplayRole, "DejaVu Sans", 1, Qt::MatchExactly).isEmpty())
            return list;
    }
    return nullptr;
}

// What the embedded font dialog shows beside one of its labels ("&Font",
// "Font st&yle", "&Size", in the dialog's own words): the label's buddy.
QWidget *besideLabel(const FontChooser &chooser, const char *label)
{
    // Translated in QFontDialog's own context, so the match holds under the Polish translation set
    // up in initTestCase; the text keeps its ampersand, as the label holds it.
    const QString text = QFontDialog::tr(label);
    for (const QLabel *each : chooser.findChildren<QLabel *>()) {
        if (each->text() == text)
            return each->buddy();
    }
    return nullptr;
}

QString selectedInList(const FontChooser &chooser, const char *label)
{
    const auto *list = qobject_cast<QListView *>(besideLabel(chooser, label));
    // Entries listed as "Family [Maker]" are cut at " [" to the family alone; a missing list gives
    // an empty string.
    return list ? list->currentIndex().data().toString().section(" [", 0, 0) : QString();
}

const QCheckBox *effectBox(const FontChooser &chooser, const char *label)
{
    // The same translated match as for labels, here for the underline and strike-out boxes.
    const QString text = QFontDialog::tr(label);
    for (const QCheckBox *each : chooser.findChildren<QCheckBox *>()) {
        if (each->text() == text)
            return each;
    }
    return nullptr;
}

} // namespace

class PrintFontChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opened_showsPreset_data();
    void opened_showsPreset();
    void okUntouched_givesBackPreset_data();
    void okUntouched_givesBackPreset();
    void pickedFace_givesFamilyWithoutFoundry_data();
    void pickedFace_givesFamilyWithoutFoundry();
    void chooseFont_modalAnswer_data();
    void chooseFont_modalAnswer();
    void zapiszFonty_okUntouchedStoresSameRecord_data();
    void zapiszFonty_okUntouchedStoresSameRecord();
};

void PrintFontChooserTest::initTestCase()
{
    // The program's Polish texts and its stand-ins for the Windows faces.
    setUpApplication(*qApp);
}

void PrintFontChooserTest::opened_showsPreset_data()
{
    // Both tests run on the same presets.
    okUntouched_givesBackPreset_data();
}

// The user sees the preset selected: its face (or the face standing in for
// it), a style of its weight and slant, the one the printout gets (not a
// condensed one beside it), its size, effects and colour. A face without a
// slanted style (Tahoma on Windows) shows an upright one.
void PrintFontChooserTest::opened_showsPreset()
{
    QFETCH(FontChoice, preset);
    FontChooser chooser(preset);
    chooser.show();

    const QString face = selectedInList(chooser, QT_TR_NOOP("&Font"));
    const QString style = selectedInList(chooser, QT_TR_NOOP("Font st&yle"));
    QVERIFY(!face.isEmpty());
    QVERIFY(!style.isEmpty());
    QCOMPARE(QFontInfo(QFont(face)).family(), QFontInfo(QFont(preset.face)).family());
    // Italic or oblique, as the face has it.
    const QStringList styles = QFontDatabase::styles(face);
    // True when any style of the face renders slanted.
    const bool faceSlants = std::ranges::any_of(
        styles, [&](const QString &each) { return QFontDatabase::font(face, each, 10).style() != QFont::StyleNormal; });
    const QFontInfo shown(QFontDatabase::font(face, style, preset.pointSize));
    QCOMPARE(shown.bold(), bool(preset.style & Bold));
    // Italic is expected only if the preset asks for it and the face can slant at all.
    QCOMPARE(shown.italic(), bool(preset.style & Italic) && faceSlants);
    // Where the font engine names the style a font gets (fontconfig), the
    // one shown is that one; Windows keeps condensed faces as faces of
    // their own.
    QFont printed;
    applyRecordFont(printed, preset.face, preset.pointSize, preset.style);
    // Checked only where the engine reports a style name for the printed font.
    if (!QFontInfo(printed).styleName().isEmpty())
        QCOMPARE(shown.styleName(), QFontInfo(printed).styleName());

    const auto *size = qobject_cast<QLineEdit *>(besideLabel(chooser, QT_TR_NOOP("&Size")));
    QVERIFY(size);
    QCOMPARE(size->text(), QString::number(preset.pointSize));
    const QCheckBox *underline = effectBox(chooser, QT_TR_NOOP("&Underline"));
    const QCheckBox *strikeOut = effectBox(chooser, QT_TR_NOOP("Stri&keout"));
    QVERIFY(underline && strikeOut);
    QCOMPARE(underline->isChecked(), bool(preset.style & Underline));
    QCOMPARE(strikeOut->isChecked(), bool(preset.style & StrikeOut));
    // Searched among direct children only, so the combo boxes inside the embedded dialog are
    // passed over.
    const auto *colour = chooser.findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(colour);
    // Its item data holds the colour value itself, system colours included.
    QCOMPARE(colour->currentData().toInt(), preset.colour);
}

void PrintFontChooserTest::okUntouched_givesBackPreset_data()
{
    QTest::addColumn<FontChoice>("preset");
    QTest::newRow("serif regular") << FontChoice{"DejaVu Serif", 10, 0, colourvalue::WindowText};
    QTest::newRow("substituted face") << FontChoice{"Tahoma", 8, 0, colourvalue::WindowText};
    QTest::newRow("bold") << FontChoice{"Liberation Serif", 12, Bold, 0x000080};
    QTest::newRow("italic") << FontChoice{"DejaVu Sans", 9, Italic, 0x00FF00};
    QTest::newRow("bold italic") << FontChoice{"Tahoma", 11, Bold | Italic, 0x123456};
    QTest::newRow("underline strike-out") << FontChoice{"Liberation Sans", 14, Underline | StrikeOut, 0};
    // A value with a nonzero top byte, which must come back untouched.
    QTest::newRow("system colour") << FontChoice{"Liberation Mono", 10, Bold | Underline, qint32(0xFF000005u)};
}

void PrintFontChooserTest::okUntouched_givesBackPreset()
{
    QFETCH(FontChoice, preset);
    FontChooser chooser(preset);
    press(chooser, QDialogButtonBox::Ok);
    QCOMPARE(chooser.result(), QDialog::Accepted);
    // Untouched, OK must give back the preset exactly, including the original name of a
    // substituted face.
    QCOMPARE(chooser.choice(), preset);
}

void PrintFontChooserTest::pickedFace_givesFamilyWithoutFoundry_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("face");
    // clang-format off
    QTest::newRow("one maker") << "Liberation Mono" << "Liberation Mono";
    // clang-format on
    const QStringList withFoundry = QFontDatabase::families().filter(" [");
    if (!withFoundry.isEmpty())
        QTest::newRow("several makers") << withFoundry.first() << withFoundry.first().section(" [", 0, 0);
}

void PrintFontChooserTest::pickedFace_givesFamilyWithoutFoundry()
{
    QFETCH(QString, listed);
    QFETCH(QString, face);
    const FontChoice preset{"Tahoma", 11, Bold | Underline, 0x0000FF};
    FontChooser chooser(preset);
    chooser.show();
    QListView *list = familyList(chooser);
    QVERIFY(list);
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, listed, 1,
                                                       Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Scrolled into view first, so that the click position lies inside the viewport.
    list->scrollTo(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
    // The click must have selected the entry before OK is pressed.
    QCOMPARE(list->currentIndex(), found.first());

    press(chooser, QDialogButtonBox::Ok);
    // Size, style, effects and colour stay as they were.
    QCOMPARE(chooser.choice(), FontChoice({face, 11, Bold | Underline, 0x0000FF}));
}

void PrintFontChooserTest::chooseFont_modalAnswer_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void PrintFontChooserTest::chooseFont_modalAnswer()
{
    QFETCH(bool, confirm);
    const FontChoice preset{"DejaVu Serif", 13, Italic | StrikeOut, 0x008080};
    QtPrintDialogs dialogs(QStringLiteral(TABULO_BUILT_MODULES));
    QWidget parent;
    // Answers the modal chooser as soon as it is shown, since chooseFont does not return while it
    // is open.
    whenModalShown([confirm](QWidget *dialog) {
        press(*qobject_cast<QDialog *>(dialog), confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });

    const std::optional<FontChoice> choice = dialogs.chooseFont(&parent, preset);

    // OK untouched gives the preset back; Cancel gives no choice.
    QCOMPARE(choice, confirm ? std::optional(preset) : std::nullopt);
}

void PrintFontChooserTest::zapiszFonty_okUntouchedStoresSameRecord_data()
{
    QTest::addColumn<FontChoice>("stored");
    QTest::addColumn<FontChoice>("expected");
    const FontChoice serif{"DejaVu Serif", 10, 0, colourvalue::WindowText};
    QTest::newRow("font file") << serif << serif;
    // Without a font file the chooser opens on Tahoma 8, upright, in the window text colour, and
    // an untouched OK writes exactly that.
    QTest::newRow("no font file") << FontChoice() << FontChoice{"Tahoma", 8, 0, colourvalue::WindowText};
}

void PrintFontChooserTest::zapiszFonty_okUntouchedStoresSameRecord()
{
    QFETCH(FontChoice, stored);
    QFETCH(FontChoice, expected);
    WorkingFolder folder({"FONT"});
    TestProgram t;
    // The real dialogs rather than TestProgram's fake ones, so the real chooser opens.
    QtPrintDialogs dialogs(QStringLiteral(TABULO_BUILT_MODULES));
    Tfont_f holder(dialogs, t.printFont);
    // An empty face marks the row with no font file to write.
    if (!stored.face.isEmpty()) {
        TFontRecord record;
        record.setColour(stored.colour);
        record.setFaceName(stored.face);
        record.setPointSize(stored.pointSize);
        record.setStyle(stored.style);
        folder.writeFile("FONT/" + FontFileName, record.bytes());
    }
    whenModalShown([](QWidget *dialog) { press(*qobject_cast<QDialog *>(dialog), QDialogButtonBox::Ok); });

    holder.ZapiszFonty();

    const TFontRecord written = TFontRecord::fromBytes(folder.readFile("FONT/" + FontFileName));
    // Both the written record and the holder's remembered choice must match.
    QCOMPARE(FontChoice({written.faceName(), written.pointSize(), written.style(), written.colour()}), expected);
    QCOMPARE(holder.dialogFont(), expected);
}

QTEST_MAIN(PrintFontChooserTest)
#include "tst_print_font_chooser.moc"
