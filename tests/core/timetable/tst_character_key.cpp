/*
 * Checks producesCharacter, which decides from a key code, its modifiers and the text the key
 * event carries whether a key press counts as typing a character. The table shows that the rule is
 * not simply non-empty text. Backspace, Enter, Tab, Escape and Ctrl+V count, while Delete does
 * not, though it carries text. A printable key with Ctrl or Alt counts only when both are held, as
 * in the AltGr row.
 */
#include "core/timetable/character_key.h"

#include <QTest>

class CharacterKeyTest : public QObject {
    Q_OBJECT
private slots:
    void producesCharacter_data();
    void producesCharacter();
};

void CharacterKeyTest::producesCharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("character");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("letter") << int(Qt::Key_M) << none << "m" << true;
    QTest::newRow("capital") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "M" << true;
    QTest::newRow("digit") << int(Qt::Key_1) << none << "1" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << true;
    QTest::newRow("polish letter by AltGr") << int(Qt::Key_A) << (Qt::ControlModifier | Qt::AltModifier) << "ą" << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << none << "\r" << true;
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << true;
    // Shift+Tab carries no text yet counts, like plain Tab.
    QTest::newRow("shift tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << true;
    QTest::newRow("ctrl v") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16" << true;
    // Ctrl+X counts even with empty text, as Ctrl+V does with its control character.
    QTest::newRow("ctrl x without text") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << true;
    // Delete carries a control character but still does not count.
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << "\x7f" << false;
    QTest::newRow("left") << int(Qt::Key_Left) << none << "" << false;
    QTest::newRow("down") << int(Qt::Key_Down) << none << "" << false;
    QTest::newRow("f2") << int(Qt::Key_F2) << none << "" << false;
    QTest::newRow("home") << int(Qt::Key_Home) << none << "" << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << false;
    // A printable key with Alt alone or Ctrl alone is a shortcut, even though text comes with it.
    QTest::newRow("alt shortcut") << int(Qt::Key_K) << Qt::KeyboardModifiers(Qt::AltModifier) << "k" << false;
    QTest::newRow("ctrl digit") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ControlModifier) << "1" << false;
}

void CharacterKeyTest::producesCharacter()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, character);
    // The global producesCharacter is named with :: because the slot of the same name hides it
    // inside the class.
    QCOMPARE(::producesCharacter(key, modifiers, text), character);
}

QTEST_APPLESS_MAIN(CharacterKeyTest)
#include "tst_character_key.moc"
