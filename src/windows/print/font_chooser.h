#pragma once

#include "core/print/font_choice.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

// The print-font chooser: Qt's font dialog with its effects, and the colour
// list of the classic font chooser beside it.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(const FontChoice &initial, QWidget *parent = nullptr);

    FontChoice choice() const;

private:
    QFontDialog *m_fonts;
    QComboBox *m_colours;
    QString m_presetFace;
    QString m_listedFace;
    quint8 m_presetStyle;
    QString m_listedStyle;
};
