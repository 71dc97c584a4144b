"""tabulo-plan ics read by an independent iCalendar parser (Debian's
python3-icalendar, with pytz's zone data): the events, their weekly
recurrence up to its last day, the time zone, and a lesson that stays at its
local time across the end of summer time, as a calendar program repeats it
(in the zone's wall time); identifiers the same at every export; a lesson
whose hours cannot be read left out and named.
Usage: calendar_check.py TABULO-PLAN"""
import datetime
import os
import subprocess
import sys
import tempfile

try:
    import icalendar
    import pytz
except ImportError:
    print("SKIP: Debian's python3-icalendar is not installed")
    sys.exit(77)

PROGRAM = sys.argv[1]


def cell_offset(column, row):
    return 5 + 13 * 21 * column + 21 * (row - 1)


def put(record, offset, capacity, text):
    data = text.encode("cp1250")[:capacity]
    record[offset] = len(data)
    record[offset + 1:offset + 1 + len(data)] = data


def plan(level, section, hours, lessons):
    record = bytearray(4100)
    put(record, 0, 2, level)
    put(record, 3, 1, section)
    for row, text in hours.items():
        put(record, cell_offset(0, row), 20, text)
    for (day, row), (subject, room) in lessons.items():
        put(record, cell_offset(1 + 2 * day, row), 20, subject)
        put(record, cell_offset(2 + 2 * day, row), 20, room)
    return bytes(record)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def export(folder, first, last):
    done = subprocess.run([PROGRAM, "ics", "1A", "-", "--od", first, "--do", last, folder],
                          capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr.decode()


with tempfile.TemporaryDirectory() as folder:
    os.mkdir(os.path.join(folder, "PLAN"))
    with open(os.path.join(folder, "PLAN", "1A.dat"), "wb") as file:
        file.write(plan("1", "A", {1: "8:00-8:45", 2: "8.55 – 9.40", 3: "ósma"},
                        {(0, 1): ("Matematyka", "12"), (2, 2): ("Język polski, gr. 1", ""),
                         (4, 3): ("Fizyka", "7")}))

    # From Monday 19 October to Monday 9 November 2026: summer time ends on
    # Sunday 25 October.
    code, ics, errors = export(folder, "2026-10-19", "2026-11-09")
    if code != 3 or "Piątek, lekcja 3" not in errors:
        fail(f"the lesson with unreadable hours was not named (code {code}): {errors}")
    calendar = icalendar.Calendar.from_ical(ics)
    zones = [zone["TZID"] for zone in calendar.walk("VTIMEZONE")]
    if zones != ["Europe/Warsaw"]:
        fail(f"the time zones are {zones}")
    events = {str(event["SUMMARY"]): event for event in calendar.walk("VEVENT")}
    if sorted(events) != ["Język polski, gr. 1", "Matematyka"]:
        fail(f"the events are {sorted(events)}")
    maths = events["Matematyka"]
    if str(maths["LOCATION"]) != "Sala 12":
        fail(f"the location is {maths['LOCATION']}")
    start = maths["DTSTART"].dt
    if start.tzinfo is None:
        fail("the start has no time zone")
    rule = maths["RRULE"]
    if rule["FREQ"] != ["WEEKLY"]:
        fail(f"the rule is {rule.to_ical()}")
    until = rule["UNTIL"][0]
    warsaw = pytz.timezone("Europe/Warsaw")
    lessons = []
    wall = start.replace(tzinfo=None)
    while warsaw.localize(wall) <= until:
        lessons.append(warsaw.localize(wall))
        wall += datetime.timedelta(weeks=1)
    days = [lesson.date() for lesson in lessons]
    if days != [datetime.date(2026, 10, 19) + datetime.timedelta(weeks=week) for week in range(4)]:
        fail(f"the lessons fall on {days}")
    offsets = [lesson.utcoffset() for lesson in lessons]
    if offsets[0] != datetime.timedelta(hours=2) or offsets[-1] != datetime.timedelta(hours=1):
        fail(f"the offsets are {offsets}")
    if start.utcoffset() != datetime.timedelta(hours=2) or (start.hour, start.minute) != (8, 0):
        fail(f"the first lesson starts at {start}")
    end = maths["DTEND"].dt
    if (end - start) != datetime.timedelta(minutes=45):
        fail(f"the lesson lasts {end - start}")
    polish = events["Język polski, gr. 1"]
    if polish["DTSTART"].dt.date() != datetime.date(2026, 10, 21) or "LOCATION" in polish:
        fail("Wednesday's lesson starts on the wrong day or has a room")
    print("ok: events, weekly recurrence, time zone and the end of summer time")

    # Exported again for another term: the same identifiers.
    code, again, _ = export(folder, "2027-01-04", "2027-06-25")
    uids = lambda text: sorted(str(e["UID"]) for e in icalendar.Calendar.from_ical(text).walk("VEVENT"))
    if uids(again) != uids(ics):
        fail(f"the identifiers changed: {uids(ics)} and {uids(again)}")
    print("ok: the same identifiers at another export")
