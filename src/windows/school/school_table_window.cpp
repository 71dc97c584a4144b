/*
 * Base dialog for read-only whole-school tables: a WholeTable, a label for unreadable files, and a
 * button box with "Kopiuj" and Close. Subclasses fill the table and call setCopiedText. The copy
 * lambda reads m_copied when it runs, so it always copies the text set last.
 */
#include "windows/school/school_table_window.h"

#include "windows/school/whole_table.h"
#include "windows/shared/controls.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

SchoolTableWindow::SchoolTableWindow(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    resize(720, 400);
    // The same lambda serves the table's Ctrl+C and the "Kopiuj" button.
    const auto copy = [this] { QGuiApplication::clipboard()->setText(m_copied); };
    table = new WholeTable(title, copy, this);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copyButton = buttons->addButton("Kopiuj", QDialogButtonBox::ActionRole);
    copyButton->setToolTip("Kopiuj tabelę do arkusza (Ctrl+C)");
    connect(copyButton, &QPushButton::clicked, this, copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(table);
    m_layout->addWidget(unreadableList);
    m_layout->addWidget(buttons);
}

void SchoolTableWindow::addAboveTable(QWidget *control)
{
    // m_aboveTable counts the controls inserted so far: the first goes to index 0, the second to
    // 1, each pushing the table down.
    m_layout->insertWidget(m_aboveTable++, control);
}
