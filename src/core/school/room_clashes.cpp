/*
 * Builds a table of room bookings keyed by day, lesson and case-folded room, filled once from
 * every class's room cells, then read either for one typed cell (usesOf) or for all rooms held
 * twice (clashes). The text helpers turn the uses into the sentences the grid shows.
 */
#include "core/school/room_clashes.h"

#include "core/school/school_texts.h"

#include <algorithm>
#include <tuple>

RoomBookings::Slot RoomBookings::slotOf(int day, int lesson, QStringView room)
{
    return {day, lesson, schoolTextKey(room)};
}

RoomBookings::RoomBookings(const QList<SchoolClass> &classes, const QString &leftOut)
{
    // Each room cell may be a booking of its own: no rehashing on the way.
    m_bookings.reserve(classes.size() * DaysInWeek * TPlanRecord::Rows);
    for (const SchoolClass *schoolClass : eachClassOnce(classes)) {
        if (schoolClass->name == leftOut)
            continue;
        for (int day = 0; day < DaysInWeek; ++day) {
            for (int lesson = 1; lesson <= TPlanRecord::Rows; ++lesson) {
                const QString room = schoolClass->plan.cell(roomColumn(day), lesson).trimmed();
                // The room is trimmed before folding, so " 12 " and "12" share a slot; an empty
                // cell yields an empty key and is no booking.
                const Slot slot = slotOf(day, lesson, room);
                if (slot.room.isEmpty())
                    continue;
                Booking &booking = m_bookings[slot];
                // Only the first class's spelling is kept as the booking's room.
                if (booking.uses.isEmpty())
                    booking.room = room;
                booking.uses.append({schoolClass->name, schoolClass->plan.cell(subjectColumn(day), lesson).trimmed()});
            }
        }
    }
}

QList<RoomUse> RoomBookings::usesOf(int day, int lesson, QStringView room) const
{
    // A slot nobody books yields a default Booking, so an empty list.
    return m_bookings.value(slotOf(day, lesson, room)).uses;
}

QList<RoomClash> RoomBookings::clashes() const
{
    QList<std::pair<Slot, RoomClash>> found;
    for (auto booking = m_bookings.cbegin(); booking != m_bookings.cend(); ++booking) {
        if (booking->uses.size() < 2)
            continue;
        const Slot &slot = booking.key();
        found.append({slot, {booking->room, slot.day, slot.lesson, booking->uses}});
    }
    // QHash order is arbitrary; sorting by the slot fixes the order by day, lesson and folded
    // room.
    std::ranges::sort(found, [](const auto &a, const auto &b) {
        return std::tie(a.first.day, a.first.lesson, a.first.room)
               < std::tie(b.first.day, b.first.lesson, b.first.room);
    });
    QList<RoomClash> clashes;
    clashes.reserve(found.size());
    for (const auto &[slot, clash] : std::as_const(found))
        clashes.append(clash);
    return clashes;
}

QList<RoomClash> findClashes(const QList<SchoolClass> &classes)
{
    return RoomBookings(classes).clashes();
}

QString roomUsesText(const QList<RoomUse> &uses)
{
    QStringList holders;
    holders.reserve(uses.size());
    for (const RoomUse &use : uses)
        holders.append(use.subject.isEmpty() ? use.className : use.className + " (" + use.subject + ")");
    return holders.join(QStringLiteral(", "));
}

QString roomWithWord(QStringView room, QStringView word)
{
    const QStringView trimmed = room.trimmed();
    // The character after the word is read only when the room is longer than the word, as
    // startsWith and the size check ensure: with "Sala", "sala.3" keeps its form while "sala3"
    // becomes "Sala sala3".
    const bool named = trimmed.startsWith(word, Qt::CaseInsensitive)
                       && (trimmed.size() == word.size() || trimmed[word.size()].isSpace()
                           || trimmed[word.size()] == u'.');
    return named ? trimmed.toString() : word.toString() + u' ' + trimmed.toString();
}

QString roomTakenText(QStringView room, const QList<RoomUse> &others)
{
    if (others.isEmpty())
        return QString();
    QString named = roomWithWord(room, u"Sala");
    // named is never empty here, as it holds at least the word.
    named[0] = named[0].toUpper();
    return named + QStringLiteral(" zajęta także przez: ") + roomUsesText(others);
}
