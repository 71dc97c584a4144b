#include "core/print/plan_printout.h"
#include "core/print/print_font.h"
#include "core/shared/io_error.h"
#include "support/core/working_folder.h"
#include "support/windows/modal_answer.h"
#include "windows/print/print_dialogs.h"
#include "windows/program/application_setup.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Windows's print dialog is the system's own, for its own printers: no test
// drives it.
#ifdef Q_OS_WIN
#define SKIP_ON_WINDOWS_PRINT_DIALOG() QSKIP("Windows's print dialog is the system's own.")
#else
#define SKIP_ON_WINDOWS_PRINT_DIALOG()
#endif

const QString BuiltModules = QStringLiteral(TABULO_BUILT_MODULES);

} // namespace

// Qt's real print dialog and preview behind the program's print interface,
// from the printer module the program loads: what the user confirms there
// is where the printout goes.
class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void confirmed_printsOneLandscapePageWhereChosen();
    void cancelled_givesNoPrinter();
    void pageRange_chosenInTheDialog();
    void preview_showsThePageInLandscape();
    void missingModule_failsTheCommand();
};

void PrintDialogTest::initTestCase()
{
    setUpApplication(*qApp);
}

void PrintDialogTest::confirmed_printsOneLandscapePageWhereChosen()
{
    SKIP_ON_WINDOWS_PRINT_DIALOG();
    WorkingFolder folder;
    const QString target = folder.path("plan.pdf");
    QtPrintDialogs dialogs(BuiltModules);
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
    SKIP_ON_WINDOWS_PRINT_DIALOG();
    WorkingFolder folder;
    QtPrintDialogs dialogs(BuiltModules);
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
    SKIP_ON_WINDOWS_PRINT_DIALOG();
    QtPrintDialogs dialogs(BuiltModules);
    whenModalShown([](QWidget *dialog) {
        QVERIFY(qobject_cast<QPrintDialog *>(dialog));
        static_cast<QDialog *>(dialog)->reject();
    });
    QCOMPARE(dialogs.choosePrinter(nullptr, 1), nullptr);
}

// The preview is Qt's own on every platform: the page drawn for it lies in
// landscape while it is open.
void PrintDialogTest::preview_showsThePageInLandscape()
{
    QtPrintDialogs dialogs(BuiltModules);
    int drawn = 0;
    QPageLayout::Orientation shown = QPageLayout::Portrait;
    whenModalShown([&](QWidget *dialog) {
        QVERIFY(qobject_cast<QPrintPreviewDialog *>(dialog));
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        QVERIFY(preview);
        shown = preview->orientation();
        static_cast<QDialog *>(dialog)->reject();
    });

    dialogs.showPreview(nullptr, [&](PrintCanvas &canvas) {
        ++drawn;
        printPlan(canvas, PrintFontState{}, "Klasa 1A", [](int, int) { return QString(); });
    });

    QVERIFY(drawn > 0);
    QCOMPARE(shown, QPageLayout::Landscape);
}

// Without its module the program cannot print, and says so as of a file
// not found; nothing is shown.
void PrintDialogTest::missingModule_failsTheCommand()
{
    WorkingFolder folder;
    QtPrintDialogs dialogs(folder.path());
    bool shown = false;
    whenModalShown([&](QWidget *dialog) {
        shown = true;
        static_cast<QDialog *>(dialog)->reject();
    });
    try {
        dialogs.choosePrinter(nullptr, 1);
        QFAIL("printed without the printer module");
    } catch (const IoError &error) {
        QCOMPARE(error.code(), int(IoError::FileNotFound));
    }
    QCOMPARE(dialogs.chosenPages(), std::make_pair(0, 0));
    QVERIFY(!shown);
}

QTEST_MAIN(PrintDialogTest)
#include "tst_print_dialog.moc"
