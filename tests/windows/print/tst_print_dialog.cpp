#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "support/core/working_folder.h"
#include "support/windows/modal_answer.h"
#include "windows/print/print_dialogs.h"
#include "windows/program/application_setup.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

// Qt's real print dialog behind the program's print interface: what the
// user confirms there is where the printout goes.
class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void confirmed_printsOneLandscapePageWhereChosen();
    void cancelled_givesNoPrinter();
    void pageRange_chosenInTheDialog();
};

void PrintDialogTest::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("Windows's print dialog is the system's own, for its own printers: no test drives it.");
#endif
    setUpApplication(*qApp);
}

void PrintDialogTest::confirmed_printsOneLandscapePageWhereChosen()
{
    WorkingFolder folder;
    const QString target = folder.path("plan.pdf");
    QtPrintDialogs dialogs;
    QString title;
    whenModalShown([&](QWidget *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        title = print->windowTitle();
        // Printing to a file, as the user types its name into the dialog.
        auto *fileName = print->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(fileName);
        fileName->setText(target);
        print->accept();
    });
    PrintCanvas *printer = dialogs.choosePrinter(nullptr, 1);
    QVERIFY(printer);
    QCOMPARE(title, QStringLiteral("Drukowanie")); // Qt's own dialog speaks Polish

    printPlan(*printer, PrintFontState{}, "Klasa 1A",
              [](int column, int row) { return column == 1 && row == 1 ? QStringLiteral("Matematyka") : QString(); });

    const QByteArray pdf = folder.readFile("plan.pdf");
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 1);
    // The one page lies in landscape: its media box is wider than high.
    const qsizetype box = pdf.indexOf("/MediaBox");
    QVERIFY(box > 0);
    const QList<QByteArray> numbers =
        pdf.mid(box, pdf.indexOf(']', box) - box).split('[').last().simplified().split(' ');
    QCOMPARE(numbers.size(), 4);
    QVERIFY(numbers[2].toDouble() > numbers[3].toDouble());
    // Titled as tabulo-plan titles its PDF, in the UTF-16 Qt writes it in.
    QVERIFY(pdf.contains("/Title"));
    const QString title16 = QStringLiteral("Plan lekcji");
    QByteArray utf16 = "\xfe\xff";
    for (const QChar c : title16)
        utf16 += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xff));
    QVERIFY(pdf.contains(utf16) || pdf.contains("(Plan lekcji)"));
}

// Of a job of four pages the user prints the second and the third; a
// later job starts again from all of its pages.
void PrintDialogTest::pageRange_chosenInTheDialog()
{
    WorkingFolder folder;
    QtPrintDialogs dialogs;
    whenModalShown([&](QWidget *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        print->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(folder.path("plan.pdf"));
        auto *range = print->findChild<QRadioButton *>(QStringLiteral("printRange"));
        QVERIFY(range && range->isEnabled());
        range->setChecked(true);
        print->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(3);
        print->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
        print->accept();
    });
    QVERIFY(dialogs.choosePrinter(nullptr, 4));
    QCOMPARE(dialogs.chosenPages(), std::make_pair(2, 3));

    whenModalShown([&](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
    QVERIFY(dialogs.choosePrinter(nullptr, 4));
    QCOMPARE(dialogs.chosenPages(), std::make_pair(0, 0));
}

void PrintDialogTest::cancelled_givesNoPrinter()
{
    QtPrintDialogs dialogs;
    whenModalShown([](QWidget *dialog) {
        QVERIFY(qobject_cast<QPrintDialog *>(dialog));
        static_cast<QDialog *>(dialog)->reject();
    });
    QCOMPARE(dialogs.choosePrinter(nullptr, 1), nullptr);
}

QTEST_MAIN(PrintDialogTest)
#include "tst_print_dialog.moc"
