#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
class QVBoxLayout;

// A whole-school table to read and copy: the table, below it the files that
// could not be read, and "Kopiuj", which like Ctrl+C in the table copies the
// whole table for a spreadsheet.
class SchoolTableWindow : public QDialog {
    Q_OBJECT
public:
    QTableWidget *table;
    QLabel *unreadableList;

protected:
    // The window's title is the table's accessible name too.
    SchoolTableWindow(const QString &title, QWidget *parent);

    // What "Kopiuj" and Ctrl+C put on the clipboard from now on.
    void setCopiedText(const QString &text) { m_copied = text; }
    // Puts a control above the table, below those put there before.
    void addAboveTable(QWidget *control);

private:
    QVBoxLayout *m_layout;
    int m_aboveTable = 0;
    QString m_copied;
};
