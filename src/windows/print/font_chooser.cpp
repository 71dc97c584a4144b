#include "windows/print/font_chooser.h"

#include "core/print/print_font.h"
#include "core/shared/colour_value.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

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

// The list shows installed faces only, so a face that another stands in for
// (Tahoma here) is shown by its stand-in. The dialog selects a style by its
// name in that face's list and, for a name missing there, takes the list's
// first, often a condensed one: the font names the style the face matches
// for its weight and slant.
QFont listedFont(const FontChoice &initial)
{
    QFont font;
    applyRecordFont(font, initial.face, initial.pointSize, initial.style);
    const QFontInfo shown(font);
    font.setFamily(shown.family());
    font.setStyleName(shown.styleName());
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
    quint8 style = 0;
    style |= font.bold() ? TFontRecord::Bold : 0;
    style |= font.italic() ? TFontRecord::Italic : 0;
    style |= font.underline() ? TFontRecord::Underline : 0;
    style |= font.strikeOut() ? TFontRecord::StrikeOut : 0;
    const QString face = withoutFoundry(font.family());
    return {face == m_listedFace ? m_presetFace : face, font.pointSize(), style, m_colours->currentData().toInt()};
}
