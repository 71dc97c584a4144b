/*
 * Checks the room-clash helpers. findClashes lists each room held by two or more classes at one
 * day and lesson; RoomBookings and roomTakenText tell the class on screen which other classes hold
 * a typed room; roomWithWord puts the word before a bare room name. describe turns clashes into
 * text, and typingSchool is the school used by the typed-room cases.
 */
#include "core/school/room_clashes.h"
#include "support/core/school_builder.h"

#include <QTest>

namespace {

// Each clash as "day/lesson room: class (subject), ...".
QStringList describe(const QList<RoomClash> &clashes)
{
    QStringList described;
    for (const RoomClash &clash : clashes) {
        QStringList uses;
        for (const RoomUse &use : clash.uses)
            uses.append(use.className + " (" + use.subject + ")");
        described.append(
            QStringLiteral("%1/%2 %3: %4").arg(clash.day).arg(clash.lesson).arg(clash.room, uses.join(", ")));
    }
    return described;
}

// The school of the typed-room cases: 1A is the class on screen.
QList<SchoolClass> typingSchool()
{
    // At 0/1, 3C (" 12") and 2B hold 1A's room 12, while nobody else holds 1A's 0/2 room 7.
    return {schoolClass({"3C", {"0/1 Chemia@ 12", "2/5 WF@Sala gim.", "1/2 Muzyka@sala.3", "1/3 Chemia@Salamandra"}}),
            schoolClass({"1A", {"0/1 Matematyka@12", "0/2 Historia@7"}}),
            schoolClass({"2B", {"0/1 Fizyka@12", "2/5 @SALA GIM.", "4/13 Informatyka@ś. 3", "1/4 Religia@sala"}})};
}

} // namespace

class RoomClashesTest : public QObject {
    Q_OBJECT
private slots:
    void clashes_data();
    void clashes();
    void typedRoom_data();
    void typedRoom();
    void roomWithWord_data();
    void roomWithWord();
};

void RoomClashesTest::clashes_data()
{
    QTest::addColumn<QList<SchoolClass>>("classes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two classes in one room")
        << QList{schoolClass({"1A", {"0/1 Matematyka@12"}}), schoolClass({"2B", {"0/1 Fizyka@12"}})}
        << QStringList{"0/1 12: 1A (Matematyka), 2B (Fizyka)"};
    // The room is shown as the first class in class order writes it, here 1A even though 2B is
    // listed first; the uses follow the same order.
    QTest::newRow("case and blanks at the ends ignored, Polish letters too")
        << QList{schoolClass({"2B", {"3/4 Fizyka@ PRACOWNIA Ż "}}), schoolClass({"1A", {"3/4 Chemia@pracownia ż"}})}
        << QStringList{"3/4 pracownia ż: 1A (Chemia), 2B (Fizyka)"};
    QTest::newRow("blanks inside count") << QList{schoolClass({"1A", {"0/1 X@s 1"}}),
                                                  schoolClass({"2B", {"0/1 Y@s  1"}})}
                                         << QStringList();
    // A plan's cells hold what Windows-1250 does: of the invisible
    // characters, the soft hyphen and the no-break space.
    QTest::newRow("a soft hyphen does not count")
        << QList{schoolClass({"1A", {"0/1 X@12"}}), schoolClass({"2B", {QString("0/1 Y@1\u00AD2")}})}
        << QStringList{"0/1 12: 1A (X), 2B (Y)"};
    QTest::newRow("a no-break space is a space")
        << QList{schoolClass({"1A", {QString("0/1 X@Sala\u00A0gim.")}}), schoolClass({"2B", {"0/1 Y@sala gim."}})}
        << QStringList{QString("0/1 Sala\u00A0gim.: 1A (X), 2B (Y)")};
    // Soft hyphens are dropped before comparing, so a room made of them alone is empty and, like
    // any empty room, never clashes.
    QTest::newRow("a room of invisible characters is none")
        << QList{schoolClass({"1A", {QString("0/1 X@\u00AD")}}), schoolClass({"2B", {QString("0/1 Y@\u00AD\u00AD")}})}
        << QStringList();
    QTest::newRow("other room") << QList{schoolClass({"1A", {"0/1 X@12"}}), schoolClass({"2B", {"0/1 Y@12a"}})}
                                << QStringList();
    QTest::newRow("empty rooms never clash")
        << QList{schoolClass({"1A", {"0/1 Matematyka@"}}), schoolClass({"2B", {"0/1 Fizyka@   "}}),
                 schoolClass({"3C", {"0/1 Chemia@"}})}
        << QStringList();
    // Class order puts 1A, 2B, then 10A, comparing the numbers by value.
    QTest::newRow("three classes, in class order")
        << QList{schoolClass({"10A", {"6/13 WF@gim"}}), schoolClass({"2B", {"6/13 @Gim"}}),
                 schoolClass({"1A", {"6/13 WF@GIM"}})}
        << QStringList{"6/13 GIM: 1A (WF), 2B (), 10A (WF)"};
    QTest::newRow("other day") << QList{schoolClass({"1A", {"0/1 X@12"}}), schoolClass({"2B", {"1/1 Y@12"}})}
                               << QStringList();
    QTest::newRow("other lesson") << QList{schoolClass({"1A", {"0/1 X@12"}}), schoolClass({"2B", {"0/2 Y@12"}})}
                                  << QStringList();
    // Two entries named 1A are one class, so one room at one lesson is no clash; names match only
    // when their case matches too.
    QTest::newRow("a class listed twice is no clash")
        << QList{schoolClass({"1A", {"0/1 X@12"}}), schoolClass({"1A", {"0/1 Y@12"}})} << QStringList();
    QTest::newRow("names differing in case are two classes")
        << QList{schoolClass({"1a", {"0/1 X@12"}}), schoolClass({"1A", {"0/1 Y@12"}})}
        << QStringList{"0/1 12: 1A (Y), 1a (X)"};
    // Rooms at one lesson sort without regard to case, so "y" comes before "Z".
    QTest::newRow("by day, lesson, then room")
        << QList{schoolClass({"1A", {"1/1 X@b", "0/2 X@a", "0/1 X@Z"}}),
                 schoolClass({"2B", {"1/1 Y@B", "0/2 Y@A", "0/1 Y@z"}}), schoolClass({"3C", {"0/1 V@y"}}),
                 schoolClass({"4D", {"0/1 W@Y"}})}
        << QStringList{"0/1 y: 3C (V), 4D (W)", "0/1 Z: 1A (X), 2B (Y)", "0/2 a: 1A (X), 2B (Y)",
                       "1/1 b: 1A (X), 2B (Y)"};
}

void RoomClashesTest::clashes()
{
    QFETCH(QList<SchoolClass>, classes);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(findClashes(classes)), expected);
}

void RoomClashesTest::typedRoom_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // The typed "12" matches 3C's " 12" and 2B's "12" once both are trimmed.
    QTest::newRow("two others, in class order") << 0 << 1 << "12"
                                                << "Sala 12 zajęta także przez: 2B (Fizyka), 3C (Chemia)";
    // A room written with the word keeps it, the sentence's first letter in
    // capitals.
    // clang-format off
    QTest::newRow("typed otherwise, shown as typed") << 2 << 5 << " Sala Gim. "
                                                     << "Sala Gim. zajęta także przez: 2B, 3C (WF)";
    // 2B's lesson has no subject, so it stands bare before "3C (WF)".
    QTest::newRow("word in small letters")           << 2 << 5 << "sala gim."
                                                     << "Sala gim. zajęta także przez: 2B, 3C (WF)";
    QTest::newRow("word in capitals")                << 2 << 5 << "SALA GIM."
                                                     << "SALA GIM. zajęta także przez: 2B, 3C (WF)";
    // A dot right after the word ends it, as a blank would, so the typed text is kept.
    QTest::newRow("word before a dot")               << 1 << 2 << "Sala.3"
                                                     << "Sala.3 zajęta także przez: 3C (Muzyka)";
    QTest::newRow("word alone")                      << 1 << 4 << " sala"
                                                     << "Sala zajęta także przez: 2B (Religia)";
    // Here the letters only start a longer word, so "Sala " goes in front and the typed text stays
    // in lower case.
    QTest::newRow("word begins a longer one")        << 1 << 3 << "salamandra"
                                                     << "Sala salamandra zajęta także przez: 3C (Chemia)";
    // clang-format on
    QTest::newRow("Polish letter in another case") << 4 << 13 << "Ś. 3"
                                                   << "Sala Ś. 3 zajęta także przez: 2B (Informatyka)";
    // 1A's own booking of 7 at 0/2 is left out, so nothing is reported; a room nobody else holds,
    // another lesson and a blank entry also give an empty text.
    QTest::newRow("the class's own saved room") << 0 << 2 << "7"
                                                << "";
    QTest::newRow("free room") << 0 << 1 << "13"
                               << "";
    QTest::newRow("other lesson") << 0 << 3 << "12"
                                  << "";
    QTest::newRow("blank") << 0 << 1 << "  "
                           << "";
}

void RoomClashesTest::typedRoom()
{
    QFETCH(int, day);
    QFETCH(int, lesson);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    // usesOf gives the other classes' uses of the typed room at that day and lesson, and
    // roomTakenText is empty when there are none.
    const RoomBookings others(typingSchool(), "1A");
    QCOMPARE(roomTakenText(typed, others.usesOf(day, lesson, typed)), text);
}

void RoomClashesTest::roomWithWord_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("named");
    // clang-format off
    QTest::newRow("number")               << "12"           << "sala 12";
    QTest::newRow("blanks at the ends")   << "  12 "        << "sala 12";
    QTest::newRow("word and a blank")     << "Sala gim."    << "Sala gim.";
    QTest::newRow("word and a tab")       << "SALA\t5"      << "SALA\t5";
    QTest::newRow("word and a dot")       << " sala.3 "     << "sala.3";
    QTest::newRow("word alone")           << "Sala"         << "Sala";
    QTest::newRow("word inside a longer") << "Salamandra"   << "sala Salamandra";
    QTest::newRow("word not first")       << "duża sala"    << "sala duża sala";
    QTest::newRow("Polish capital")       << "Świetlica"    << "sala Świetlica";
    // clang-format on
}

// The command line names rooms so within its lines.
void RoomClashesTest::roomWithWord()
{
    QFETCH(QString, room);
    QFETCH(QString, named);
    // The word is passed in, here in lower case, and it is what goes in front.
    QCOMPARE(::roomWithWord(room, u"sala"), named);
}

QTEST_GUILESS_MAIN(RoomClashesTest)
#include "tst_room_clashes.moc"
