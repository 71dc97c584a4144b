#pragma once

#include "core/school/school.h"

#include <QHash>
#include <QList>
#include <QString>

// Rooms are told apart as the school's texts are (school_texts.h); an empty
// room is no room and never clashes.

// One class in a room at one lesson, with the subject it has there.
struct RoomUse {
    QString className;
    QString subject; // blanks at both ends left out; may be empty
};

// A room that two or more classes hold at the same lesson of one day.
struct RoomClash {
    QString room;        // as the first class in classOrder writes it, blanks at the ends left out
    int day;             // 0 (Monday) to 6 (Sunday)
    int lesson;          // grid row 1 to 13
    QList<RoomUse> uses; // in classOrder, each class once
};

// Who holds which room when, looked up in constant time so that the grid can
// mark a typed room cell at each key press without touching the disk.
class RoomBookings {
public:
    // The rooms of the classes but the one named `leftOut` (the class on
    // screen, whose rooms the grid holds); a class listed twice counts once.
    explicit RoomBookings(const QList<SchoolClass> &classes, const QString &leftOut = QString());

    // The classes that hold the room at that lesson, in classOrder.
    QList<RoomUse> usesOf(int day, int lesson, QStringView room) const;

    // The rooms held by two or more of the classes, by day, lesson and room.
    QList<RoomClash> clashes() const;

private:
    struct Slot {
        int day;
        int lesson;
        QString room; // case-folded
        friend bool operator==(const Slot &, const Slot &) = default;
        friend size_t qHash(const Slot &slot, size_t seed = 0)
        {
            return qHashMulti(seed, slot.day, slot.lesson, slot.room);
        }
    };
    struct Booking {
        QString room; // as its first class writes it
        QList<RoomUse> uses;
    };
    static Slot slotOf(int day, int lesson, QStringView room);

    QHash<Slot, Booking> m_bookings;
};

// Every clash among the classes, by day, lesson and room.
QList<RoomClash> findClashes(const QList<SchoolClass> &classes);

// The classes with their subjects: "2B (Fizyka), 3C" (no subject, no brackets).
QString roomUsesText(const QList<RoomUse> &uses);

// The room named with `word` ("sala") before it: "sala 12". A room that
// begins with that word itself, in any case and followed by a blank, a dot
// or nothing ("Sala gim.", "sala.3"), is named as it is written, so that
// the word is not doubled. Blanks at the room's ends are left out.
QString roomWithWord(QStringView room, QStringView word);

// The mark's text for a room typed in the class on screen that the others
// hold: "Sala 12 zajęta także przez: 2B (Fizyka), 3C (Chemia)", a class
// without a subject by its name alone; empty when no other class holds it.
// A room written with the word ("sala gim.") keeps it, in capitals as the
// sentence begins with it: "Sala gim. zajęta także przez: ...".
QString roomTakenText(QStringView room, const QList<RoomUse> &others);
