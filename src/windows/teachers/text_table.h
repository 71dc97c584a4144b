#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>

// A table of texts edited in place as a spreadsheet's: Ctrl+V pastes a
// spreadsheet's block at the current cell, adding rows as it needs them;
// Ctrl+C copies the selected cells, or with none selected the whole table
// under its header, as tab-separated lines.
class TextTable : public QTableWidget {
    Q_OBJECT
public:
    TextTable(const QStringList &header, const QString &accessibleName, QWidget *parent);

    // The rows as they are, blank rows and all; the fields trimmed.
    QList<QStringList> rows() const;
    // Replaces the rows, each text also as the cell's text before its edit.
    void setRows(const QList<QStringList> &rows);
    // Adds rows below the others; gives the first one's index.
    int appendRows(const QList<QStringList> &rows);

    QString text(int row, int column) const;
    // Sets a cell's text as the program's, no edit of the user's.
    void setText(int row, int column, const QString &text);
    // The cell's text as the program last set it, before the user's edit.
    QString textBeforeEdit(int row, int column) const;

    void paste();
    void copy();
    // Removes the rows of the selected cells, or else the current row.
    void removeChosenRows();

signals:
    // The user changed the table: typed, pasted, added or removed rows.
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStringList m_header;
};
