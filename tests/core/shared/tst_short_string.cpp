/*
 * Checks the Windows-1250 code page in win1250 and the short-string fields built on it.
 * storeShortString writes a length byte and then one code-page byte per character into a fixed
 * char array, whose capacity is its size minus one. readShortString reads as many bytes as the
 * length byte says, never past that capacity. The data rows pair texts with their expected bytes
 * or kept text. The remaining tests cover bytes left over from an earlier store, a damaged length
 * byte, and a round trip of all 256 bytes, compared against ICU when Qt has it.
 */
#include "core/shared/short_string.h"

#include <QStringDecoder>
#include <QTest>

#include <array>

class ShortStringTest : public QObject {
    Q_OBJECT
private slots:
    void codePage_data();
    void codePage();
    void store_cutsToCapacity_data();
    void store_cutsToCapacity();
    void store_leavesRestOfFieldAsItWas();
    void read_lengthAboveCapacity_readsCapacityOnly();
    void everyByteReadsBackAsItself();
    void codePageIsIcus();
};

void ShortStringTest::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "Sala 12" << QByteArray("Sala 12");
    QTest::newRow("polish lower") << "ąćęłńóśźż" << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    QTest::newRow("polish upper") << "ĄĆĘŁŃÓŚŹŻ" << QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    QTest::newRow("euro sign") << "€" << QByteArray("\x80");
    // An empty text maps to an empty byte array both ways.
    QTest::newRow("empty") << "" << QByteArray();
}

void ShortStringTest::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(win1250::encode(text), bytes);
    QCOMPARE(win1250::decode(bytes), text);
}

void ShortStringTest::store_cutsToCapacity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // clang-format off
    QTest::newRow("shorter") << "Fizyka" << "Fizyka";
    QTest::newRow("exactly 20") << "Wychowanie fizyczne!" << "Wychowanie fizyczne!";
    QTest::newRow("21 cut to 20") << "Wychowanie fizyczne!!" << "Wychowanie fizyczne!";
    // The text has 24 characters, each one byte in the code page, so exactly the first 20 are kept
    // and the cut falls inside źdźbło.
    QTest::newRow("polish letters count one each") << "Język polski żółć źdźbło" << "Język polski żółć źd";
    QTest::newRow("outside the code page") << "日本" << "??";
    // A surrogate pair is one character and becomes a single question mark, not two.
    QTest::newRow("beyond the first plane, one character") << "a😀b" << "a?b";
    // A character outside the code page becomes '?', but a control character the code page holds,
    // U+001A here, is stored as itself.
    QTest::newRow("invisible characters take their place") << QStringLiteral("\u200B\u001A日") << QStringLiteral("?\u001A?");
    QTest::newRow("a lone surrogate") << QString("x") + QChar(0xD83D) << "x?";
    // clang-format on
}

void ShortStringTest::store_cutsToCapacity()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // One length byte plus room for 20 characters.
    std::array<char, 21> field{};
    storeShortString(field, text);
    // The length byte counts characters, which here equals bytes because each kept character takes
    // one byte.
    QCOMPARE(static_cast<unsigned char>(field[0]), kept.size());
    QCOMPARE(readShortString(field), kept);
}

void ShortStringTest::store_leavesRestOfFieldAsItWas()
{
    std::array<char, 61> field{};
    storeShortString(field, u"Times Roman!");
    // The shorter store writes only its 5 bytes after the length, so bytes 6 to 12 still hold "
    // Roman!" from the first store.
    storeShortString(field, u"Arial");
    QCOMPARE(field[0], char(5));
    QCOMPARE(QByteArray(field.data() + 1, 12), QByteArray("Arial Roman!"));
    QCOMPARE(readShortString(field), QStringLiteral("Arial"));
}

void ShortStringTest::read_lengthAboveCapacity_readsCapacityOnly()
{
    // A damaged field: its length byte says 200 in a field of capacity 2,
    // followed by bytes that belong to the next field.
    const std::array<char, 6> bytes{char(200), '1', '0', char(1), 'A', 'x'};
    // A 3-byte span gives capacity 2, so the length 200 is held to 2, and the next field's length
    // byte and text are never read.
    QCOMPARE(readShortString(std::span(bytes).first(3)), QStringLiteral("10"));
}

void ShortStringTest::everyByteReadsBackAsItself()
{
    QByteArray all(256, '\0');
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = static_cast<char>(byte);
    const QString text = win1250::decode(all);
    QCOMPARE(text.size(), 256);
    // Every byte, unassigned positions included, must decode to a real character, or the round
    // trip below could not give back all 256 bytes.
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    QCOMPARE(win1250::encode(text), all);
}

// The program's code page is ICU's, where Qt is built with ICU to tell.
void ShortStringTest::codePageIsIcus()
{
    QStringDecoder icu("windows-1250");
    // An invalid decoder means this Qt cannot convert the code page, so there is nothing to
    // compare against.
    if (!icu.isValid())
        QSKIP("This Qt converts no Windows-1250 (built without ICU).");
    QByteArray all(256, '\0');
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = static_cast<char>(byte);
    QCOMPARE(win1250::decode(all), icu.decode(all));
}

QTEST_APPLESS_MAIN(ShortStringTest)
#include "tst_short_string.moc"
