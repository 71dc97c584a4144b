#pragma once

#include <QComboBox>

// A drop-down box that screen readers announce by its own name ("Poziom")
// with its text as the value. Qt's own interface for an editable box on
// Linux gives its text as the name too, so that a box read "2" or "B".
class NamedComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// Tells screen readers what the program's own controls are: a top-level
// window of the program is a frame named by its title (or its accessible
// name), a named drop-down box keeps its name, and a clickable label is a
// link that can be pressed.
void installAccessibility();
