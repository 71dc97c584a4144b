/*
 * Tests the about card: decoding of the maker's photograph as a JPEG, including damaged inputs,
 * and the card's fixed size, texts, link buttons and back button. Each window test builds a fresh
 * TestProgram and passes its services to Tform3. Afterwards the test checks the card's labels and
 * buttons directly, along with the addresses and pinned clock recorded on the TestProgram.
 */
#include "core/about/jpeg_image.h"
#include "core/about/maker_card.h"
#include "core/shared/clock_text.h"
#include "support/windows/test_program.h"
#include "windows/about/form3.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Reads the photograph named by Maker.photograph, or returns an empty array when the file cannot
// be opened.
QByteArray portrait()
{
    QFile file(Maker.photograph);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void jpeg_data();
    void jpeg();
    void card_showsSettingsAndStretchedPhotograph();
    void links_handAddressesToDesktop();
    void back_hidesSameWindow();
};

void AboutWindowTest::jpeg_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QSize>("size"); // invalid: no picture
    const QByteArray valid = portrait();
    // Every row but the last hands decodeJpeg this module folder, so that only the data decides
    // the result.
    const QString built = QStringLiteral(TABULO_BUILT_MODULES);
    QTest::newRow("valid") << valid << built << QSize(170, 186);
    QTest::newRow("cut in half") << valid.left(valid.size() / 2) << built << QSize();
    QTest::newRow("header only") << valid.left(200) << built << QSize();
    QByteArray scrambled = valid;
    // Overwrites every seventh byte with 0xFF, starting a third of the way in and stopping two
    // bytes before the end, so the start and end still look like the photograph's.
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7)
        scrambled[i] = static_cast<char>(0xFF);
    QTest::newRow("scrambled data") << scrambled << built << QSize();
    QTest::newRow("not a jpeg") << QByteArray("GIF89a and so on") << built << QSize();
    QTest::newRow("empty") << QByteArray() << built << QSize();
    // The test's own folder holds no picture module.
    QTest::newRow("valid, no module") << valid << QCoreApplication::applicationDirPath() << QSize();
}

void AboutWindowTest::jpeg()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, modules);
    QFETCH(QSize, size);
    const QImage image = decodeJpeg(data, modules);
    // A null image must go with an invalid expected size and a decoded one with a valid size; only
    // then are the sizes compared.
    QCOMPARE(image.isNull(), !size.isValid());
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void AboutWindowTest::card_showsSettingsAndStretchedPhotograph()
{
    TestProgram t;
    Tform3 card(t.services);
    QCOMPARE(card.size(), QSize(349, 175));
    QCOMPARE(card.windowTitle().trimmed(), QString());
    // Compared against the test clock's pinned time, so the label does not depend on the wall
    // clock.
    QCOMPARE(card.clockLabel->text(), clockText(t.clock.pinned.time()));
    QCOMPARE(card.nameLabel->text(), Maker.name);
    QCOMPARE(card.webLabel->text(), QStringLiteral("www.example.org"));
    QCOMPARE(card.mailLabel->text(), Maker.mailAddress);
    QVERIFY(!card.photo->pixmap().isNull());
    QVERIFY(card.photo->hasScaledContents());
    // The 170 by 186 photograph sits in an 85 by 93 label, half size each way, so the label itself
    // must scale its contents.
    QCOMPARE(card.photo->size(), QSize(85, 93));
    QVERIFY(card.isHidden());
}

void AboutWindowTest::links_handAddressesToDesktop()
{
    TestProgram t;
    Tform3 card(t.services);
    card.webButton->click();
    card.mailButton->click();
    QCOMPARE(t.addressesOpened,
             QList<QUrl>({QUrl("https://www.example.org"), QUrl("mailto:jan.kowalski@example.org")}));
    QCOMPARE(t.addressesOpened[1].toString(), QStringLiteral("mailto:") + Maker.mailAddress);
}

void AboutWindowTest::back_hidesSameWindow()
{
    TestProgram t;
    Tform3 card(t.services);
    card.show();
    // Back only hides the card, so the same object can be refreshed with showTime and shown again.
    card.backButton->click();
    QVERIFY(card.isHidden());
    card.showTime();
    QCOMPARE(card.clockLabel->text(), clockText(t.clock.pinned.time()));
    card.show();
    QVERIFY(card.isVisible());
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
