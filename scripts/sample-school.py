#!/usr/bin/env python3
"""Writes a sample school into a working folder: twelve classes' plans in
PLAN, twenty teachers in PLAN/nauczyciele.txt and who teaches what in
PLAN/przydzial.txt (with --bez-przydzialu only its header, to be filled from
the rows the program proposes). Two things are planted: Anna Kowalska (KW)
teaches physics in 2A and 3B at Wednesday's seventh lesson, in two rooms (a
teacher's clash), and 1A and 1B have religion together with Piotr Rybak (PR)
in room 5 on Friday's seventh lesson (one lesson, no clash).

    python3 scripts/sample-school.py work [--bez-przydzialu]
"""
import os
import sys

HOURS = ["8:00-8:45", "8:55-9:40", "9:50-10:35", "10:55-11:40", "11:50-12:35", "12:45-13:30", "13:40-14:25"]
# Short name, name, load, subjects, room.
TEACHERS = [
    ("KW", "Anna Kowalska", 18, ["Fizyka"], "12"),
    ("JN", "Jan Nowak", 18, ["Matematyka"], "14"),
    ("MZ", "Maria Zielińska", 18, ["Matematyka"], "15"),
    ("EW", "Ewa Wiśniewska", 18, ["Polski"], "21"),
    ("TL", "Tomasz Lewandowski", 18, ["Polski"], "22"),
    ("AK", "Agnieszka Kamińska", 18, ["Angielski"], "31"),
    ("PD", "Paweł Dąbrowski", 18, ["Angielski"], "32"),
    ("KS", "Katarzyna Szymańska", 18, ["Niemiecki"], "33"),
    ("MW", "Marek Woźniak", 18, ["Historia"], "23"),
    ("BK", "Barbara Kozłowska", 18, ["Biologia"], "11"),
    ("RJ", "Robert Jankowski", 18, ["Chemia"], "13"),
    ("DM", "Dorota Mazur", 18, ["Geografia"], "24"),
    ("GK", "Grzegorz Krawczyk", 18, ["Informatyka"], "lab"),
    ("IP", "Iwona Piotrowska", 18, ["WF"], "Sala gim."),
    ("LG", "Łukasz Grabowski", 18, ["WF"], "boisko"),
    ("PR", "Piotr Rybak", 18, ["Religia"], "5"),
    ("AN", "Alicja Nowicka", 18, ["Muzyka"], "6"),
    ("ZP", "Zofia Pawłowska", 18, ["Plastyka"], "7"),
    ("SM", "Stanisław Michalski", 12, ["Matematyka", "Fizyka"], "16"),
    ("HA", "Halina Adamczyk", 9, ["Historia"], "25"),
]
# Lessons a week of each subject in every class.
WEEK = {"Polski": 5, "Matematyka": 4, "Angielski": 3, "Niemiecki": 2, "Historia": 2, "Biologia": 2,
        "Chemia": 2, "Fizyka": 2, "Geografia": 2, "Informatyka": 1, "WF": 3, "Religia": 1, "Muzyka": 1,
        "Plastyka": 1}
CLASSES = [f"{level}{section}" for level in "1234" for section in "ABC"]
DAYS, LESSONS = 5, 7
FRIDAY_LAST, WEDNESDAY_LAST = (4, 7), (2, 7)


def short(text, cap):
    data = text.encode("cp1250")[:cap]
    return bytes([len(data)]) + data + bytes(cap - len(data))


def record(name, cells):
    data = bytearray(4100)
    data[0:3] = short(name[:-1], 2)
    data[3:5] = short(name[-1], 1)
    for (column, row), text in cells.items():
        at = 5 + 13 * 21 * column + 21 * (row - 1)
        data[at:at + 21] = short(text, 20)
    return bytes(data)


def assignment():
    """Each class's subjects with their teacher, taking turns among those who teach it."""
    turns, rows = {}, []
    for name in CLASSES:
        for subject in WEEK:
            able = [t for t in TEACHERS if subject in t[3]]
            turn = turns.get(subject, 0)
            turns[subject] = turn + 1
            rows.append((name, subject, able[(turn + CLASSES.index(name)) % len(able)]))
    return rows


def timetable(rows):
    """Places every lesson where its class and teacher are free, the planted slots kept."""
    busy, plans = set(), {name: {} for name in CLASSES}
    for name in CLASSES:
        for lesson in range(1, LESSONS + 1):
            plans[name][(0, lesson)] = HOURS[lesson - 1]
    slots = [(day, lesson) for lesson in range(1, LESSONS + 1) for day in range(DAYS)]
    for name, subject, teacher in rows:
        for _ in range(WEEK[subject]):
            for day, lesson in slots:
                free = (day, lesson) not in (FRIDAY_LAST, WEDNESDAY_LAST)
                if free and (name, day, lesson) not in busy and (teacher[0], day, lesson) not in busy:
                    busy |= {(name, day, lesson), (teacher[0], day, lesson)}
                    plans[name][(1 + 2 * day, lesson)] = subject
                    plans[name][(2 + 2 * day, lesson)] = teacher[4]
                    break
    day, lesson = FRIDAY_LAST
    for name in ("1A", "1B"):
        plans[name][(1 + 2 * day, lesson)], plans[name][(2 + 2 * day, lesson)] = "Religia", "5"
    day, lesson = WEDNESDAY_LAST
    for name, room in (("2A", "12"), ("3B", "14")):
        plans[name][(1 + 2 * day, lesson)], plans[name][(2 + 2 * day, lesson)] = "Fizyka", room
    return plans


def table(header, lines):
    text = "".join("\t".join(line) + "\r\n" for line in [header] + lines)
    return "\ufeff".encode() + text.encode()


def main():
    folder = sys.argv[1]
    plan = os.path.join(folder, "PLAN")
    for sub in ("PLAN", "Admini", "FONT"):
        os.makedirs(os.path.join(folder, sub), exist_ok=True)
    rows = assignment()
    # The planted lessons' teachers: physics in 2A and 3B is KW's, religion PR's.
    rows = [(n, s, TEACHERS[0] if s == "Fizyka" and n in ("2A", "3B") else t) for n, s, t in rows]
    for name, cells in timetable(rows).items():
        with open(os.path.join(plan, name + ".dat"), "wb") as out:
            out.write(record(name, cells))
    with open(os.path.join(plan, "nauczyciele.txt"), "wb") as out:
        out.write(table(["Skrót", "Imię i nazwisko", "Pensum"], [[t[0], t[1], str(t[2])] for t in TEACHERS]))
    lines = [] if "--bez-przydzialu" in sys.argv else [[n, s, t[0]] for n, s, t in rows]
    with open(os.path.join(plan, "przydzial.txt"), "wb") as out:
        out.write(table(["Klasa", "Przedmiot", "Nauczyciel"], lines))


if __name__ == "__main__":
    main()
