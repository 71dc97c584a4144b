#pragma once

#include <QString>

#include <functional>

class QDialogButtonBox;
class QTableWidget;

// Makes Ctrl+C in the table, "Kopiuj" in its context menu and a "Kopiuj"
// button added to `buttons` put `text()` on the clipboard: the whole table
// as a spreadsheet takes it, where Qt's own Ctrl+C copies the current cell
// alone.
void offerTableCopy(QTableWidget *table, QDialogButtonBox *buttons, const std::function<QString()> &text);
