#pragma once

#include "windows/teachers/text_table.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Types into a table's cell as the user does: the first key opens the
// editor.
inline void typeIntoCell(TextTable *table, int row, int column, const QString &text)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor's text is taken after the key, by a queued call.
    QApplication::processEvents();
}

// Alt and the button's letter, as the user presses them: the button then
// clicks on a timer of its own, which the test waits for.
inline void pressButtonKey(QPushButton *button, Qt::Key key)
{
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QVERIFY(clicked.wait());
}
