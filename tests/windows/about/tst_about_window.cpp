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
    QTest::addColumn<QSize>("size"); // invalid: no picture
    const QByteArray valid = portrait();
    QTest::newRow("valid") << valid << QSize(170, 186);
    QTest::newRow("cut in half") << valid.left(valid.size() / 2) << QSize();
    QTest::newRow("header only") << valid.left(200) << QSize();
    QByteArray scrambled = valid;
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7)
        scrambled[i] = static_cast<char>(0xFF);
    QTest::newRow("scrambled data") << scrambled << QSize();
    QTest::newRow("not a jpeg") << QByteArray("GIF89a and so on") << QSize();
    QTest::newRow("empty") << QByteArray() << QSize();
}

void AboutWindowTest::jpeg()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    const QImage image = decodeJpeg(data);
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
    QCOMPARE(card.clockLabel->text(), clockText(t.clock.pinned.time()));
    QCOMPARE(card.nameLabel->text(), Maker.name);
    QCOMPARE(card.webLabel->text(), QStringLiteral("www.example.org"));
    QCOMPARE(card.mailLabel->text(), Maker.mailAddress);
    QVERIFY(!card.photo->pixmap().isNull());
    QVERIFY(card.photo->hasScaledContents());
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
    card.backButton->click();
    QVERIFY(card.isHidden());
    card.showTime();
    QCOMPARE(card.clockLabel->text(), clockText(t.clock.pinned.time()));
    card.show();
    QVERIFY(card.isVisible());
}

QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
