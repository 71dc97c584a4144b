#include "windows/print/font_chooser.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include <cstdlib>
#include <limits>

namespace {

struct NamedColour {
    const char *name;
    QRgb rgb;
};

constexpr NamedColour Colours[] = {
    {"Czarny", 0x000000},    {"Kasztanowy", 0x800000}, {"Zielony", 0x008000},    {"Oliwkowy", 0x808000},
    {"Granatowy", 0x000080}, {"Purpurowy", 0x800080},  {"Morski", 0x008080},     {"Szary", 0x808080},
    {"Srebrny", 0xC0C0C0},   {"Czerwony", 0xFF0000},   {"Limonkowy", 0x00FF00},  {"Żółty", 0xFFFF00},
    {"Niebieski", 0x0000FF}, {"Fuksja", 0xFF00FF},     {"Akwamaryna", 0x00FFFF}, {"Biały", 0xFFFFFF},
};

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The dialog selects a style by its name in the face's list and, for a name
// missing there, takes the list's first, often a condensed one. Fontconfig
// names the style a font gets, which also tells a condensed style from the
// regular one of the same weight. Windows's font engine names none, and the
// dialog would then look for a name of weight and slant in the user's
// language, which the list never holds: the face's own style nearest in
// weight, of the same slant, is named instead.
QString listedStyle(const QFontInfo &shown)
{
    const QStringList styles = QFontDatabase::styles(shown.family());
    if (styles.contains(shown.styleName()))
        return shown.styleName();
    QString nearest;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const QString &style : styles) {
        const QFont candidate = QFontDatabase::font(shown.family(), style, shown.pointSize());
        const bool slanted = candidate.style() != QFont::StyleNormal;
        const int distance = std::abs(candidate.weight() - shown.weight()) + (slanted == shown.italic() ? 0 : 10000);
        if (distance < nearestDistance) {
            nearest = style;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// The list shows installed faces only, so a face that another stands in for
// (Tahoma on Linux) is shown by its stand-in.
QFont listedFont(const FontChoice &initial)
{
    QFont font;
    applyRecordFont(font, initial.face, initial.pointSize, initial.style);
    const QFontInfo shown(font);
    font.setFamily(shown.family());
    font.setStyleName(listedStyle(shown));
    return font;
}

// The list names a face that several foundries make "Face [foundry]".
QString withoutFoundry(const QString &listed)
{
    return listed.section(QStringLiteral(" ["), 0, 0);
}

} // namespace

FontChooser::FontChooser(const FontChoice &initial, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QFontDialog::tr("Select Font"));

    m_fonts = new QFontDialog(this);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Enter and Escape in the embedded dialog end this one.
    connect(m_fonts, &QDialog::finished, this, &QDialog::done);
    m_fonts->setCurrentFont(listedFont(initial));
    // A face the user leaves selected keeps the name it came with, the
    // name of a face that only its stand-in shows included.
    m_presetFace = initial.face;
    m_listedFace = withoutFoundry(m_fonts->currentFont().family());
    // So does a style left selected keep the weight and slant it came with:
    // a face without a slanted style (Tahoma on Windows, which slants it
    // when drawing) lists only upright ones.
    m_presetStyle = initial.style & (TFontRecord::Bold | TFontRecord::Italic);
    m_listedStyle = m_fonts->currentFont().styleName();

    // The colour the chooser was given stays chosen until the user picks
    // another from the list, whatever it is (a desktop colour included).
    m_colours = new QComboBox(this);
    m_colours->addItem(swatch(colourvalue::toColour(initial.colour)), "Bieżący", initial.colour);
    for (const NamedColour &colour : Colours)
        m_colours->addItem(swatch(QColor(colour.rgb)), colour.name, colourvalue::fromColour(QColor(colour.rgb)));
    m_colours->setAccessibleName("Kolor");

    auto *colourRow = new QFormLayout;
    colourRow->addRow("&Kolor:", m_colours);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice FontChooser::choice() const
{
    const QFont font = m_fonts->currentFont();
    const QString face = withoutFoundry(font.family());
    const bool faceKept = face == m_listedFace;
    quint8 style = 0;
    if (faceKept && font.styleName() == m_listedStyle) {
        style = m_presetStyle;
    } else {
        style |= font.bold() ? TFontRecord::Bold : 0;
        style |= font.italic() ? TFontRecord::Italic : 0;
    }
    style |= font.underline() ? TFontRecord::Underline : 0;
    style |= font.strikeOut() ? TFontRecord::StrikeOut : 0;
    return {faceKept ? m_presetFace : face, font.pointSize(), style, m_colours->currentData().toInt()};
}
