/*
 * Tests QtUserDialogs by opening each real dialog and answering it from inside, as a user would.
 * Each test first gives whenModalShown a handler. It then makes the blocking call. The handler
 * receives the open dialog and records what it shows into locals captured by reference: title,
 * text, icon, button texts, default button and fields. Then it presses a key or clicks a button to
 * close it. Once the call returns, the test compares the answer with the recorded state. SeenBox
 * and seen() capture a QMessageBox's visible state so the box tests share one set of checks.
 */
#include "support/windows/modal_answer.h"
#include "windows/program/application_setup.h"
#include "windows/shared/user_dialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Markup that Qt would render if it took the text for rich text.
const QString Literal = QStringLiteral("Zapisać dane dla klasy <b>1</b>A ?");

// What a message box showed the user, read off the real box.
struct SeenBox {
    QString title;
    QString text; // as a screen reader reads it, which is as it is drawn
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Button texts, sorted by seen() so comparisons do not depend on the order the style lays the
    // buttons out in.
    QStringList buttons;
    QString defaultButton;
};

// Reads the title, icon, label text, button texts and default button. It must run while the box is
// still open, which is why callers use it inside their whenModalShown handler before closing the
// box.
SeenBox seen(QMessageBox *box)
{
    SeenBox result{box->windowTitle(), {}, box->icon(), {}, {}};
    // The object name QMessageBox gives its own text label; findChild searches all descendants.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    // Reading through the accessibility interface, not QLabel::text(), gives the text as drawn. A
    // label that rendered Literal's tags as bold would report it without them and fail the
    // comparison with Literal.
    result.text = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label))->text(QAccessible::Name);
    for (const QAbstractButton *button : box->buttons())
        result.buttons << button->text();
    // QString ordering compares code units, so '&' sorts before letters: {"&Tak", "Anuluj",
    // "&Nie"} becomes {"&Nie", "&Tak", "Anuluj"}, the order the tests expect.
    result.buttons.sort();
    // A box without a default button leaves defaultButton empty.
    if (box->defaultButton())
        result.defaultButton = box->defaultButton()->text();
    return result;
}

// Shows a box through `show`, answers it with `key` and returns what it
// showed.
SeenBox answerWithKey(int key, const std::function<void()> &show)
{
    // Filled by the handler while show() is blocked inside the box, so it is set by the time
    // show() returns.
    SeenBox result;
    whenModalShown([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // QVERIFY inside a lambda returns only from the lambda; the failure is still recorded for
        // the running test.
        QVERIFY(box);
        result = seen(box);
        // The data columns hold keys as int, hence the cast back to Qt::Key.
        QTest::keyClick(box, Qt::Key(key));
    });
    show();
    return result;
}

} // namespace

// Qt's own message boxes behind the program's box interface.
class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void question_data();
    void question();
    void question_noButtonAnswersNo();
    void questionWithMoreWays_data();
    void questionWithMoreWays();
    void notices_data();
    void notices();
    void folder_chosenOrCancelled();
    void folder_opensWhereAFolderIs_data();
    void folder_opensWhereAFolderIs();
    void folder_typedNewFolderGivenBackUnmade();
    void folder_madeInTheDialog();
    void lines_allListedNoTheDefault_data();
    void lines_allListedNoTheDefault();
    void renaming_typedOrCancelled();
    void calendarTerm_acceptedOrDeclined();
};

void MessageBoxesTest::initTestCase()
{
    // Applies the program's application setup to the test's application before any dialog opens.
    setUpApplication(*qApp);
}

// Each row gives whether Yes is the default, the key pressed and the expected answer; Escape
// answers No even when Yes is the default.
void MessageBoxesTest::question_data()
{
    QTest::addColumn<bool>("yesIsDefault");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter takes the default, Yes") << true << int(Qt::Key_Return) << true;
    QTest::newRow("Escape is No") << true << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter takes the default, No") << false << int(Qt::Key_Return) << false;
}

void MessageBoxesTest::question()
{
    QFETCH(bool, yesIsDefault);
    QFETCH(int, key);
    QFETCH(bool, answer);
    QtUserDialogs dialogs;
    // Starts as the opposite of the expected answer, so a call that never assigned given cannot
    // pass.
    bool given = !answer;
    const SeenBox box = answerWithKey(key,
                                      [&] { given = dialogs.askYesNo(nullptr, "Pytanie", Literal, yesIsDefault); });
    QCOMPARE(given, answer);
    QCOMPARE(box.title, QStringLiteral("Pytanie"));
    QCOMPARE(box.text, Literal);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    // Sorted by seen(), so "&Nie" comes first whatever the on-screen order.
    QCOMPARE(box.buttons, QStringList({"&Nie", "&Tak"}));
    // "&Tak" is the Yes button's text, the one Enter answers with in the first row.
    QCOMPARE(box.defaultButton, yesIsDefault ? QStringLiteral("&Tak") : QStringLiteral("&Nie"));
}

void MessageBoxesTest::question_noButtonAnswersNo()
{
    QtUserDialogs dialogs;
    whenModalShown([](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        // button(QMessageBox::No) finds the button only if the box was built with the standard No
        // button; clicking it must give false with yesIsDefault left at its default argument.
        box->button(QMessageBox::No)->click();
    });
    QVERIFY(!dialogs.askYesNo(nullptr, "Pytanie", Literal));
}

void MessageBoxesTest::questionWithMoreWays_data()
{
    using Answer = UserDialogs::Answer;
    QTest::addColumn<QList<Answer>>("offered");
    QTest::addColumn<QString>("press"); // a button's text, or "Escape", "Enter"
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("buttons");
    const QList<Answer> yesNoCancel{Answer::Yes, Answer::No, Answer::Cancel};
    // Merge takes Cancel's place in the second set, which changes what Escape answers: the last
    // row expects No.
    const QList<Answer> yesNoMerge{Answer::Yes, Answer::No, Answer::Merge};
    // Sorted as seen() sorts them: "&Nie" < "&Połącz" < "&Tak" because N < P < T after the common
    // '&'.
    const QStringList yesNoCancelTexts{"&Nie", "&Tak", "Anuluj"};
    const QStringList yesNoMergeTexts{"&Nie", "&Połącz", "&Tak"};
    // clang-format off
    QTest::newRow("Enter takes the default") << yesNoCancel << "Enter" << Answer::Yes << yesNoCancelTexts;
    QTest::newRow("No") << yesNoCancel << "&Nie" << Answer::No << yesNoCancelTexts;
    QTest::newRow("Cancel") << yesNoCancel << "Anuluj" << Answer::Cancel << yesNoCancelTexts;
    QTest::newRow("Escape is Cancel") << yesNoCancel << "Escape" << Answer::Cancel << yesNoCancelTexts;
    QTest::newRow("Merge") << yesNoMerge << "&Połącz" << Answer::Merge << yesNoMergeTexts;
    QTest::newRow("Escape is No without Cancel") << yesNoMerge << "Escape" << Answer::No << yesNoMergeTexts;
    // clang-format on
}

// Qt's box with the buttons offered, Polish, the answer as the button says.
void MessageBoxesTest::questionWithMoreWays()
{
    using Answer = UserDialogs::Answer;
    QFETCH(QList<Answer>, offered);
    QFETCH(QString, press);
    QFETCH(Answer, answer);
    QFETCH(QStringList, buttons);
    QtUserDialogs dialogs;
    SeenBox shown;
    whenModalShown([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        shown = seen(box);
        // The two pseudo-names send keys; any other value clicks each button whose text matches
        // it.
        if (press == "Escape" || press == "Enter")
            QTest::keyClick(box, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
        else
            for (QAbstractButton *button : box->buttons())
                if (button->text() == press)
                    button->click();
    });
    // Yes is passed as the default answer, so every row expects "&Tak" as the default button and
    // Enter in the first row answers Yes.
    QCOMPARE(dialogs.ask(nullptr, "Pytanie", Literal, offered, Answer::Yes), answer);
    QCOMPARE(shown.title, QStringLiteral("Pytanie"));
    QCOMPARE(shown.text, Literal);
    QCOMPARE(shown.icon, QMessageBox::NoIcon);
    QCOMPARE(shown.buttons, buttons);
    QCOMPARE(shown.defaultButton, QStringLiteral("&Tak"));
}

void MessageBoxesTest::notices_data()
{
    // An error takes the application's name as title and the Critical icon; information keeps the
    // title passed in and shows no icon.
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("information") << false << "Informacja" << int(QMessageBox::NoIcon);
    QTest::newRow("error") << true << QCoreApplication::applicationName() << int(QMessageBox::Critical);
}

void MessageBoxesTest::notices()
{
    QFETCH(bool, error);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QtUserDialogs dialogs;
    // Enter closes either notice through its single OK button; notices return nothing to check.
    const SeenBox box = answerWithKey(Qt::Key_Return, [&] {
        if (error)
            dialogs.showError(nullptr, Literal);
        else
            dialogs.showInformation(nullptr, "Informacja", Literal);
    });
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, Literal);
    // Compared as int because the data column stores the icon as int.
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.buttons, QStringList{"OK"});
}

// The folder dialog behind the same interface: opened in the folder asked
// for, it gives the folder the user accepts, or nothing when cancelled.
void MessageBoxesTest::folder_chosenOrCancelled()
{
    // start is where the dialog must open; chosen is the folder the handler switches to before
    // accepting, so the result proves the dialog's current folder is what comes back.
    QTemporaryDir start;
    QTemporaryDir chosen;
    QtUserDialogs dialogs;
    QString title;
    QString opened;
    whenModalShown([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        title = files->windowTitle();
        // Paths are compared canonically throughout, since a temporary directory's path may reach
        // the folder through a symbolic link and differ in spelling.
        opened = files->directory().canonicalPath();
        files->setDirectory(chosen.path());
        // Accepting with chosen current makes chooseFolder return chosen.
        static_cast<QDialog *>(files)->accept();
    });
    QCOMPARE(QDir(dialogs.chooseFolder(nullptr, "Folder stron WWW", start.path())).canonicalPath(),
             QDir(chosen.path()).canonicalPath());
    QCOMPARE(title, QStringLiteral("Folder stron WWW"));
    QCOMPARE(opened, QDir(start.path()).canonicalPath());

    // A second handler for the second call; rejecting must give an empty string.
    whenModalShown([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    QCOMPARE(dialogs.chooseFolder(nullptr, "Folder stron WWW", start.path()), QString());
}

void MessageBoxesTest::folder_opensWhereAFolderIs_data()
{
    QTest::addColumn<QString>("start");  // under a folder that exists; "": none
    QTest::addColumn<QString>("opened"); // under the same; "~": the home folder
    // The missing row names a folder two levels below strony that is never made, so the dialog
    // must climb to strony.
    QTest::newRow("the folder itself") << "strony"
                                       << "strony";
    QTest::newRow("missing: its nearest parent") << "strony/nowe/2024"
                                                 << "strony";
    QTest::newRow("a file: its folder") << "strony/notatki.txt"
                                        << "strony";
    QTest::newRow("none: the home folder") << ""
                                           << "~";
}

// A start folder that is not there (the user's documents never made, a
// folder removed) opens the dialog where one is.
void MessageBoxesTest::folder_opensWhereAFolderIs()
{
    QFETCH(QString, start);
    QFETCH(QString, opened);
    QTemporaryDir root;
    // root holds strony with the file notatki.txt inside it, the layout all four rows rely on.
    QVERIFY(QDir(root.path()).mkdir("strony"));
    QFile notes(root.filePath("strony/notatki.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QtUserDialogs dialogs;
    QString shown;
    whenModalShown([&](QWidget *dialog) {
        // Only the folder the dialog opened in matters; rejecting ends the call with no result to
        // check.
        shown = qobject_cast<QFileDialog *>(dialog)->directory().canonicalPath();
        static_cast<QDialog *>(dialog)->reject();
    });
    // An empty start becomes a null QString, the no-folder case, which must open in the home
    // folder.
    dialogs.chooseFolder(nullptr, "Folder stron WWW", start.isEmpty() ? QString() : root.filePath(start));
    // "~" in the data stands for QDir::homePath(); other values are relative to root.
    QCOMPARE(shown, QDir(opened == "~" ? QDir::homePath() : root.filePath(opened)).canonicalPath());
}

namespace {

// Finds the file dialog's accept button through its QDialogButtonBox object name; Open is the role
// pressed to choose a folder.
QPushButton *chooseButton(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Open);
}

} // namespace

// A folder typed that is not there is taken as typed; the dialog makes
// nothing, the writer makes it.
void MessageBoxesTest::folder_typedNewFolderGivenBackUnmade()
{
    QTemporaryDir start;
    QtUserDialogs dialogs;
    // Stays false unless the handler reached the check, so the QVERIFY below also fails if no
    // dialog opened.
    bool chooseEnabled = false;
    whenModalShown([&](QWidget *dialog) {
        // Typed into the file-name field relative to the start folder; neither strony nor 2024
        // exists.
        QTest::keyClicks(dialog->findChild<QLineEdit *>("fileNameEdit"), "strony/2024");
        chooseEnabled = chooseButton(dialog)->isEnabled();
        chooseButton(dialog)->click();
        // Rejects only if the click left the dialog open, so a dialog that refused the typed
        // folder still returns and fails the comparison.
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    });
    const QString chosen = dialogs.chooseFolder(nullptr, "Folder stron WWW", start.path());
    QVERIFY(chooseEnabled);
    // cleanPath on both sides removes separator differences; the result must be start/strony/2024
    // exactly as typed.
    QCOMPARE(QDir::cleanPath(chosen), QDir::cleanPath(start.filePath("strony/2024")));
    // Even the parent strony is absent, so the dialog created neither level.
    QVERIFY(!QFileInfo::exists(start.filePath("strony")));
}

// The dialog is Qt's own on every system, with its button that makes a
// folder, enabled.
void MessageBoxesTest::folder_madeInTheDialog()
{
    QTemporaryDir start;
    QtUserDialogs dialogs;
    whenModalShown([&](QWidget *dialog) {
        // The option must be set for the dialog to carry the newFolderButton object found next.
        QVERIFY(qobject_cast<QFileDialog *>(dialog)->testOption(QFileDialog::DontUseNativeDialog));
        auto *makeFolder = dialog->findChild<QAbstractButton *>("newFolderButton");
        QVERIFY(makeFolder);
        QVERIFY(makeFolder->isVisible());
        QVERIFY(makeFolder->isEnabled());
        // The click creates a folder at once, so rejecting the dialog afterwards still leaves it.
        makeFolder->click();
        static_cast<QDialog *>(dialog)->reject();
    });
    dialogs.chooseFolder(nullptr, "Folder stron WWW", start.path());
    // Exactly one subfolder, the one the button made, since the temporary start folder began
    // empty.
    QCOMPARE(QDir(start.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void MessageBoxesTest::lines_allListedNoTheDefault_data()
{
    QTest::addColumn<int>("key"); // 0: the button "Tak" clicked
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter takes the default, No") << int(Qt::Key_Return) << false;
    QTest::newRow("Escape is No") << int(Qt::Key_Escape) << false;
    // Key 0 means a click on Yes, the only row expecting true, since Enter goes to the default No.
    QTest::newRow("Tak") << 0 << true;
}

// A question about more lines than a message box shows: every line in a
// list that scrolls, the question's text as it is, No the default.
void MessageBoxesTest::lines_allListedNoTheDefault()
{
    QFETCH(int, key);
    QFETCH(bool, answer);
    QStringList lines;
    // 300 lines, each with tags and quotation marks, so the list must show more lines than a
    // message box would and keep markup as plain text.
    for (int line = 1; line <= 300; ++line)
        lines << QStringLiteral("2B, Poniedziałek, lekcja %1: „<b>12</b>”").arg(line);
    QtUserDialogs dialogs;
    QString title;
    QStringList listed;
    bool textShown = false;
    QString defaultButton;
    whenModalShown([&](QWidget *dialog) {
        // Every label is scanned for Literal, since the question's label is not looked up by name;
        // label->text() checks the text as set.
        title = dialog->windowTitle();
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            textShown = textShown || label->text() == Literal;
        auto *list = dialog->findChild<QListWidget *>();
        QVERIFY(list);
        // Items are read back in order so they can be compared with lines exactly.
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        // The default is found through isDefault() on each push button, since this dialog is not
        // read as a QMessageBox.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isDefault())
                defaultButton = button->text();
        // With key 0, Yes is clicked through its button-box role rather than its text.
        if (key)
            // To the dialog itself while no control has the focus yet.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key(key));
        else
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Yes)->click();
    });
    QCOMPARE(dialogs.askAboutLines(nullptr, "Pytanie", Literal, lines), answer);
    QCOMPARE(title, QStringLiteral("Pytanie"));
    QVERIFY(textShown);
    QCOMPARE(listed, lines);
    // No is the default even though the call passes no default flag.
    QCOMPARE(defaultButton, QStringLiteral("&Nie"));
}

// The rename dialog behind the same interface: OK only once an old text is
// typed, the new one no longer than a cell, the choice of room or subject
// given back; nothing when cancelled.
void MessageBoxesTest::renaming_typedOrCancelled()
{
    QtUserDialogs dialogs;
    // Starts true so only an OK button seen disabled passes the first QVERIFY.
    bool okWithoutOldText = true;
    whenModalShown([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Zamień w całej szkole"));
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        okWithoutOldText = ok->isEnabled();
        // Two line edits in order: the old text first, the new text second.
        const QList<QLineEdit *> texts = dialog->findChildren<QLineEdit *>();
        QCOMPARE(texts.size(), 2);
        QTest::keyClicks(texts[0], "Fizyka");
        // 31 characters typed; the field keeps the first 20, "Fizyka z astronomii " with its
        // trailing space, as request->to is compared below.
        QTest::keyClicks(texts[1], "Fizyka z astronomii i nie tylko");
        // The radio button is matched by its text with the accelerator; choosing it makes
        // request->text SchoolText::Subject.
        for (QRadioButton *choice : dialog->findChildren<QRadioButton *>())
            if (choice->text() == "&Przedmiot")
                choice->click();
        // OK is clicked only after typing, having been read as disabled while both fields were
        // empty.
        ok->click();
    });
    const std::optional<RenameRequest> request = dialogs.askRenaming(nullptr);
    QVERIFY(!okWithoutOldText);
    QVERIFY(request);
    QCOMPARE(request->text, SchoolText::Subject);
    QCOMPARE(request->from, QStringLiteral("Fizyka"));
    QCOMPARE(request->to, QStringLiteral("Fizyka z astronomii "));

    // Cancelling must give an empty optional.
    whenModalShown([](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    QVERIFY(!dialogs.askRenaming(nullptr));
}

// The site's question: the days proposed, changed by the user and given
// back when the calendars are wanted; none "Bez kalendarzy". The teachers'
// pages only when ticked, whichever button ends it.
void MessageBoxesTest::calendarTerm_acceptedOrDeclined()
{
    QtUserDialogs dialogs;
    // The proposed term; the dialog's two date fields must show its first and last day, in that
    // order.
    const CalendarTerm proposed{QDate(2026, 9, 1), QDate(2027, 6, 25)};
    QList<QDate> shown;
    bool teachersOffered = true;
    whenModalShown([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Strony WWW planu szkoły"));
        const QList<QDateEdit *> dates = dialog->findChildren<QDateEdit *>();
        for (QDateEdit *date : dates)
            shown << date->date();
        // Only the end field changes, so the accepted term keeps the proposed start and takes the
        // new end.
        dates[1]->setDate(QDate(2027, 1, 29));
        // Read before anything is clicked, so it records whether the teacher-pages box starts
        // ticked.
        teachersOffered = dialog->findChild<QCheckBox *>()->isChecked();
        // Buttons are matched by their full text, accelerator included.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "&Dołącz kalendarze")
                button->click();
    });
    const SiteChoice accepted = dialogs.askSiteChoice(nullptr, proposed);
    QCOMPARE(shown, QList<QDate>({proposed.first, proposed.last}));
    // The box starts unticked and accepting the calendars does not tick it, so teachers stays
    // false.
    QVERIFY(!teachersOffered);
    QVERIFY(accepted.calendars);
    QCOMPARE(accepted.calendars->first, proposed.first);
    QCOMPARE(accepted.calendars->last, QDate(2027, 1, 29));
    QVERIFY(!accepted.teachers);

    QString teachersText;
    bool ticked = false;
    whenModalShown([&](QWidget *dialog) {
        teachersText = dialog->findChild<QCheckBox *>()->text();
        // The accelerator clicks the box as a click it shows: at its end.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_N, Qt::AltModifier);
        // qWaitFor keeps processing events until the box is ticked or its timeout passes.
        ticked = QTest::qWaitFor([dialog] { return dialog->findChild<QCheckBox *>()->isChecked(); });
        // Declining the calendars still returns the box's choice: calendars is empty while
        // teachers is true.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "&Bez kalendarzy")
                button->click();
    });
    const SiteChoice declined = dialogs.askSiteChoice(nullptr, proposed);
    QVERIFY(ticked);
    // The '&' before "nauczycieli" makes N the accelerator that Alt+N used above.
    QCOMPARE(teachersText, QStringLiteral("Także strony &nauczycieli (i ich kalendarze) według przydziału"));
    QVERIFY(!declined.calendars);
    QVERIFY(declined.teachers);
}

QTEST_MAIN(MessageBoxesTest)
#include "tst_message_boxes.moc"
