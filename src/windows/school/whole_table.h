#pragma once

#include <QTableWidget>

#include <functional>

// A table shown, not edited, whose Ctrl+C and its menu's "Kopiuj" copy the
// whole table (as `copy` does it) for a spreadsheet: Qt's own Ctrl+C copies
// the current cell alone, and takes the key before any shortcut.
class WholeTable : public QTableWidget {
    Q_OBJECT
public:
    WholeTable(const QString &accessibleName, std::function<void()> copy, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_copy;
};
