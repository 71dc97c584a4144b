#include "windows/school/school_table_window.h"

#include "windows/school/table_copy.h"
#include "windows/shared/controls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

SchoolTableWindow::SchoolTableWindow(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    resize(720, 400);
    table = new QTableWidget(this);
    table->setAccessibleName(title);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    unreadableList = controls::plainLabel(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    offerTableCopy(table, buttons, [this] { return m_copied; });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(table);
    m_layout->addWidget(unreadableList);
    m_layout->addWidget(buttons);
}

void SchoolTableWindow::addAboveTable(QWidget *control)
{
    m_layout->insertWidget(m_aboveTable++, control);
}
