"""tabulo-plan ics read by an independent iCalendar parser (Debian's
python3-icalendar, with pytz's zone data): the events, their weekly
recurrence up to its last day, the time zone, and a lesson that stays at its
local time across the end of summer time, as a calendar program repeats it
(in the zone's wall time); identifiers the same at every export; a lesson
whose hours cannot be read left out and named. Then the school year kept in
PLAN/rok.txt, expanded by another parser (python3-dateutil, with the
system's zone data): every lesson of the year at its local time and none on
a day off.
Usage: calendar_check.py TABULO-PLAN"""
import datetime
import os
import subprocess
import sys
import tempfile

try:
    import icalendar
    import pytz
    from dateutil import rrule, tz
except ImportError:
    print("SKIP: Debian's python3-icalendar or python3-dateutil is not installed")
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


def export(folder, first=None, last=None):
    given = ["--od", first, "--do", last] if first else []
    done = subprocess.run([PROGRAM, "ics", "1A", "-", *given, folder], capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr.decode()


def expanded(ics):
    """Each lesson's start by summary, as dateutil expands its event: the
    rule, the days left out and the start in the zone's wall time."""
    icalendar.Calendar.from_ical(ics)  # read whole by the first parser too
    zones = {"Europe/Warsaw": tz.gettz("Europe/Warsaw")}
    lessons = {}
    for event in ics.decode().replace("\r\n ", "").split("BEGIN:VEVENT\r\n")[1:]:
        lines = event.split("\r\n")
        summary = next(line for line in lines if line.startswith("SUMMARY:"))[len("SUMMARY:"):]
        recurrence = [line for line in lines if line.startswith(("DTSTART", "RRULE", "EXDATE"))]
        lessons[summary] = list(rrule.rrulestr("\n".join(recurrence), forceset=True, tzids=zones))
    return lessons


def dates_between(first, last):
    return {first + datetime.timedelta(days=n) for n in range((last - first).days + 1)}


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

# The school year kept beside the plans, with a winter break and a free
# day of the school's own.
YEAR = (b"Od\tDo\tRodzaj\tNazwa\r\n2026-09-01\t2027-06-25\trok szkolny\r\n"
        b"2027-02-15\t2027-02-28\tprzerwa\tFerie zimowe\r\n2027-05-04\t\twolne\tEgzamin\r\n")
# The days without lessons of that year, as the calendar and the regulation
# make them (Easter on 28 March 2027).
HOLIDAYS = {datetime.date(*day) for day in [
    (2026, 11, 1), (2026, 11, 11), (2026, 12, 24), (2026, 12, 25), (2026, 12, 26), (2027, 1, 1), (2027, 1, 6),
    (2027, 3, 28), (2027, 3, 29), (2027, 5, 1), (2027, 5, 3), (2027, 5, 16), (2027, 5, 27)]}
DAYS_OFF = (HOLIDAYS | dates_between(datetime.date(2026, 12, 23), datetime.date(2026, 12, 31))
            | dates_between(datetime.date(2027, 3, 25), datetime.date(2027, 3, 30))
            | dates_between(datetime.date(2027, 2, 15), datetime.date(2027, 2, 28)) | {datetime.date(2027, 5, 4)})
TIMES = {"Matematyka": (0, datetime.time(8, 0)), "Historia": (1, datetime.time(8, 0)),
         "Biologia": (2, datetime.time(8, 55)), "Chemia": (3, datetime.time(8, 0)),
         "Rysunek": (5, datetime.time(8, 0))}

with tempfile.TemporaryDirectory() as folder:
    os.mkdir(os.path.join(folder, "PLAN"))
    with open(os.path.join(folder, "PLAN", "1A.dat"), "wb") as file:
        file.write(plan("1", "A", {1: "8:00-8:45", 2: "8:55-9:40"},
                        {(0, 1): ("Matematyka", ""), (1, 1): ("Historia", ""), (2, 2): ("Biologia", ""),
                         (3, 1): ("Chemia", ""), (5, 1): ("Rysunek", "")}))
    code, ics, errors = export(folder)
    if code != 2 or "rok szkolny nie jest ustawiony" not in errors:
        fail(f"a calendar without its days was not refused (code {code}): {errors}")
    with open(os.path.join(folder, "PLAN", "rok.txt"), "wb") as file:
        file.write(YEAR)

    code, ics, errors = export(folder)
    if code != 0 or errors:
        fail(f"the year's calendar failed (code {code}): {errors}")
    lessons = expanded(ics)
    if sorted(lessons) != sorted(TIMES):
        fail(f"the events are {sorted(lessons)}")
    year = dates_between(datetime.date(2026, 9, 1), datetime.date(2027, 6, 25))
    warsaw = pytz.timezone("Europe/Warsaw")
    for summary, (weekday, time) in TIMES.items():
        expected = sorted(day for day in year - DAYS_OFF if day.weekday() == weekday)
        found = [start.date() for start in lessons[summary]]
        if found != expected:
            fail(f"{summary} falls on {sorted(set(found) - set(expected))} and misses "
                 f"{sorted(set(expected) - set(found))}")
        for start in lessons[summary]:
            # The local time, and the offset that pytz's own zone data gives it.
            if start.time() != time or start.utcoffset() != warsaw.localize(
                    datetime.datetime.combine(start.date(), time)).utcoffset():
                fail(f"{summary} starts at {start} on {start.date()}")
    offsets = {start.utcoffset() for start in lessons["Matematyka"]}
    if offsets != {datetime.timedelta(hours=1), datetime.timedelta(hours=2)}:
        fail(f"the lessons' offsets are {offsets}")
    print(f"ok: the school year, {sum(map(len, lessons.values()))} lessons, none on a day off, summer time kept")

    # Days given on the command line win over the year's; its days off are
    # still left out.
    code, ics, errors = export(folder, "2027-02-08", "2027-03-07")
    found = sorted(start.date() for start in expanded(ics)["Matematyka"])
    if code != 0 or found != [datetime.date(2027, 2, 8), datetime.date(2027, 3, 1)]:
        fail(f"from 8 February to 7 March the Mondays are {found} (code {code}: {errors})")
    os.remove(os.path.join(folder, "PLAN", "rok.txt"))
    # Without the year: the public holidays and the regulation's breaks
    # between the days given.
    code, ics, errors = export(folder, "2026-11-02", "2027-01-10")
    found = sorted(start.date() for start in expanded(ics)["Biologia"])
    expected = sorted(day for day in dates_between(datetime.date(2026, 11, 2), datetime.date(2027, 1, 10)) - DAYS_OFF
                      if day.weekday() == 2)
    if code != 0 or found != expected or datetime.date(2026, 11, 11) in found:
        fail(f"without the year the Wednesdays are {found} (code {code}: {errors})")
    print("ok: days given win over the year's; without it the holidays and breaks are left out")
