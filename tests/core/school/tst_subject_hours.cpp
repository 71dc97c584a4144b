/*
 * Checks how subject texts are grouped, ordered and counted. SpellingGroups gathers texts that
 * differ only by case or by blanks at the ends, returns a group index from add and find, and shows
 * each group by its commonest spelling. NaturalOrder sorts numbers by value and letters by the
 * Polish alphabet. countSubjectHours turns classes into subject columns and per-class counts,
 * which subjectHoursText writes as tab-separated rows.
 */
#include "core/school/school_texts.h"
#include "core/school/subject_hours.h"
#include "support/core/school_builder.h"

#include <QTest>

#include <algorithm>

class SubjectHoursTest : public QObject {
    Q_OBJECT
private slots:
    void spellings_data();
    void spellings();
    void naturalOrder_data();
    void naturalOrder();
    void hours_countedByHand();
    void hours_emptySchool();
};

void SubjectHoursTest::spellings_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown"); // one per group, in the order met
    QTest::newRow("blanks at the ends and case")
        << QStringList{" matematyka", "Matematyka ", "MATEMATYKA", "Matematyka"} << QStringList{"Matematyka"};
    // On a tie the spelling met first is shown.
    QTest::newRow("equal counts: the first met") << QStringList{"j. polski", "J. Polski"} << QStringList{"j. polski"};
    // WF is met twice, more than any other spelling, so it wins though met second.
    QTest::newRow("the commonest, wherever met") << QStringList{"wf", "WF", "Wf", "WF"} << QStringList{"WF"};
    // Inner blanks are not folded, so these stay two groups.
    QTest::newRow("blanks inside count") << QStringList{"Sala gim.", "Sala  gim."}
                                         << QStringList{"Sala gim.", "Sala  gim."};
    // Case folding reaches Polish letters, Ś with ś.
    QTest::newRow("Polish letters fold") << QStringList{"ŚRODOWISKO", "Środowisko", "środowisko", "Środowisko"}
                                         << QStringList{"Środowisko"};
    // Texts blank once trimmed join no group and add gives them a negative index.
    QTest::newRow("blank texts are none") << QStringList{"", "   ", "\t"} << QStringList{};
}

void SubjectHoursTest::spellings()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    SpellingGroups groups;
    QList<int> added;
    for (const QString &text : texts)
        added << groups.add(text);
    QStringList seen;
    // Groups run from 0 to size() - 1 in the order first met.
    for (int group = 0; group < groups.size(); ++group)
        seen << groups.shown(group);
    QCOMPARE(seen, shown);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QCOMPARE(groups.find(texts[i]), added[i]);
        // A negative index marks exactly the blank texts, no others.
        QCOMPARE(added[i] < 0, texts[i].trimmed().isEmpty());
    }
}

void SubjectHoursTest::naturalOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("sorted");
    // Numbers compare by value: as plain text "112" would sort before "12".
    QTest::newRow("numbers") << QStringList{"12", "2", "112", "1"} << QStringList{"1", "2", "12", "112"};
    // Case is ignored before the number, and 2 comes before 2a, whose text runs on.
    QTest::newRow("numbers after a word") << QStringList{"sala 10", "Sala 3", "sala 2a", "Sala 2"}
                                          << QStringList{"Sala 2", "sala 2a", "Sala 3", "sala 10"};
    // Ł follows L and Ś follows S as in the Polish alphabet; by code point both would come after
    // Z.
    QTest::newRow("Polish alphabet") << QStringList{"Środowisko", "Zajęcia", "Sport", "Łacina", "Lekcja"}
                                     << QStringList{"Lekcja", "Łacina", "Sport", "Środowisko", "Zajęcia"};
    // Leading zeros do not lift 007 above 8, and a number past any 64-bit integer still sorts
    // last.
    QTest::newRow("leading zeros and very long numbers")
        << QStringList{"007", "99999999999999999999999", "8"} << QStringList{"007", "8", "99999999999999999999999"};
    // Case decides only between texts otherwise equal, upper case first: B before b, both after a.
    QTest::newRow("case alone decides last") << QStringList{"b", "B", "a"} << QStringList{"a", "B", "b"};
}

void SubjectHoursTest::naturalOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sorted);
    const NaturalOrder order;
    // sort is not stable, so each row's texts must leave no ties for a single expected result.
    std::ranges::sort(texts, [&](const QString &a, const QString &b) { return order(a, b); });
    QCOMPARE(texts, sorted);
}

// Counted by hand: 1A has Matematyka 3 (one spelled "MATEMATYKA "), Fizyka
// 1 and a lesson on Saturday; 2B has Fizyka 2 and WF 1; the hours column and
// the rooms count for nothing; 1A listed twice counts once, by its first plan.
void SubjectHoursTest::hours_countedByHand()
{
    const QList<SchoolClass> classes = schoolOf({
                                                    {"2B", {"0/1 Fizyka@3", "4/4 fizyka", "6/2 WF@Sala gim."}},
                                                    {"1A",
                                                     {"0/1 Matematyka@12", "1/1 Matematyka@12", "2/13 MATEMATYKA @7",
                                                      "3/2 Fizyka@ 3", "5/1 Religia"},
                                                     {"8:00-8:45"}},
                                                    {"1A", {"0/1 Chemia"}},
                                                })
                                           .classes;

    // The @ splits subject from room; the trailing blank of "MATEMATYKA " and the lower-case
    // "fizyka" fold into the groups shown as Matematyka and Fizyka.
    const SubjectHours hours = countSubjectHours(classes);

    // One column per spelling group in natural order; Chemia is missing, as only the second 1A has
    // it.
    QCOMPARE(hours.subjects, (QStringList{"Fizyka", "Matematyka", "Religia", "WF"}));
    QCOMPARE(hours.classes.size(), 2);
    // Rows come in name order, 1A first though 2B was listed first.
    QCOMPARE(hours.classes[0].className, QStringLiteral("1A"));
    // Counts follow the columns: Fizyka 1, Matematyka 3, Religia 1, WF 0, and total 5 is their
    // sum.
    QCOMPARE(hours.classes[0].counts, (QList<int>{1, 3, 1, 0}));
    QCOMPARE(hours.classes[0].total, 5);
    QCOMPARE(hours.classes[1].className, QStringLiteral("2B"));
    QCOMPARE(hours.classes[1].counts, (QList<int>{2, 0, 0, 1}));
    QCOMPARE(hours.classes[1].total, 3);
    // A header of Klasa, the subjects and Razem, then one line per class, each ending in a
    // newline.
    QCOMPARE(subjectHoursText(hours), QStringLiteral("Klasa\tFizyka\tMatematyka\tReligia\tWF\tRazem\n"
                                                     "1A\t1\t3\t1\t0\t5\n"
                                                     "2B\t2\t0\t0\t1\t3\n"));
}

void SubjectHoursTest::hours_emptySchool()
{
    // A class without lessons still gets a row, total 0, and no subject column appears.
    const SubjectHours hours = countSubjectHours({schoolClass({"1A"})});
    QVERIFY(hours.subjects.isEmpty());
    QCOMPARE(subjectHoursText(hours), QStringLiteral("Klasa\tRazem\n1A\t0\n"));
    // With no classes only the header stands, still with Razem.
    QCOMPARE(subjectHoursText(countSubjectHours({})), QStringLiteral("Klasa\tRazem\n"));
}

QTEST_GUILESS_MAIN(SubjectHoursTest)
#include "tst_subject_hours.moc"
