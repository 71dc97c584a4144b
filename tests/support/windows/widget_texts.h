#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTableWidget>

// A table's rows as the user reads them, the cells of each joined by " | ".
inline QStringList tableRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->item(row, column)->text();
        rows << texts.join(" | ");
    }
    return rows;
}

// A list's items' texts, in its order.
inline QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
