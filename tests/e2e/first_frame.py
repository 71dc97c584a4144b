"""The main window's first frame, compared by what it shows rather than pixel
for pixel: its parts as a screen reader finds them and the colours drawn in
each, against the description in first_frame.txt. The letters' pixels differ
with the machine's fonts and their smoothing; what is compared does not.

Each part is described by
  role, name  as the screen reader has them. A name that changes with the
              time (the clock, today's date and name days) is its pattern
              between slashes. A table's column headers and three of its
              cells (the first two and the last) stand below it.
  place       left top width height within the window. A label's size
              follows its font: of a label or link the top and one side (the
              left, or the right of a right-aligned one) are compared.
  state       active (the window has the keyboard), focused, disabled,
              hidden; nothing for a part shown and enabled.
  fill        the colour covering most of the part inside its outline (the
              middle shade of a gradient, which no colour covers most of).
  edge        the colours covering most of its outline, top and left /
              bottom and right; "-" if both are the fill. A cell's outline
              takes in its grid lines, right and below.
  ink         the colour of its text, leaving out the picture at either end
              of a button: on each channel, the furthest from the fill that
              the letters' pixels reach (the third furthest pixel, so that a
              stray one does not count). Smoothing draws the letters in
              shades between the fill and that colour, in grey or in
              coloured fringes; another font reaches a little nearer or
              further on every channel alike, a changed colour does not.

Usage: first_frame.py check|describe WINDOW-ID DESCRIPTION OUTPUT-FOLDER
  check     waits up to 20 s for the window to show what DESCRIPTION says;
            if it does not, leaves in OUTPUT-FOLDER the frame seen
            (first_frame.seen.png), the same with the differing parts
            outlined (first_frame.marked.png: red where the description puts
            them, blue where they are), the differences and the description,
            and exits 1.
  describe  waits until two frames in a row describe alike, writes the
            description to DESCRIPTION and its picture, for people, to
            OUTPUT-FOLDER/first_frame.png.
Run by Debian's own Python, whose pyatspi reads the session's AT-SPI bus."""
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib
from collections import Counter

import pyatspi

from screen_reader_tree import wait_for_frame

CHANGING_NAMES = [r"\d\d:\d\d:\d\d", r"\d\d-\d\d-\d{4} \w+", r"imieniny .*"]
SIZED_BY_FONT = {"label", "link"}
INKED = {"push button", "label", "link", "table column header", "table cell", "text"}
COLUMNS = ["role", "name", "place", "state", "fill", "edge", "ink"]
KEPT = ["first_frame.seen.png", "first_frame.marked.png", "first_frame.differences.txt", "first_frame.txt"]

# A pixel this far from the fill on some channel is the text's; a channel
# of the text's colour this near the fill's is taken as the fill's.
INK_STEP = 40
# How much nearer to or further from the fill than described the text may
# reach, and how unevenly on its channels.
INK_REACH = (0.6, 1.35)
INK_SPREAD = 0.2


class Picture:
    """The window's pixels as the X server has them."""

    def __init__(self, window_id):
        raw = subprocess.run(["import", "-window", window_id, "-depth", "8", "ppm:-"],
                             check=True, capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", raw)
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = bytearray(raw[header.end():])

    def colours(self, left, top, width, height):
        """How many pixels of each colour lie in a rectangle."""
        right, bottom = min(left + width, self.width), min(top + height, self.height)
        left, top = max(left, 0), max(top, 0)
        counts = Counter()
        for y in range(top, bottom):
            row = self.pixels[3 * (y * self.width + left):3 * (y * self.width + right)]
            counts.update(bytes(row[i:i + 3]) for i in range(0, len(row), 3))
        return counts

    def bare_colours(self, places):
        """How many pixels of each colour no rectangle covers."""
        covered = bytearray(self.width * self.height)
        for x, y, w, h in places:
            x, w = max(x, 0), min(x + w, self.width) - max(x, 0)
            for j in range(max(y, 0), min(y + h, self.height)):
                covered[j * self.width + x:j * self.width + x + w] = b"\1" * w
        return Counter(bytes(self.pixels[3 * i:3 * i + 3]) for i, c in enumerate(covered) if not c)

    def outline(self, x, y, w, h):
        """The colours on the top and left, and on the bottom and right edge."""
        top_left = self.colours(x, y, w, 1) + self.colours(x, y + 1, 1, h - 1)
        bottom_right = self.colours(x, y + h - 1, w, 1) + self.colours(x + w - 1, y, 1, h - 1)
        return top_left, bottom_right

    def mark(self, place, colour):
        x, y, w, h = place
        for i in range(x, x + w):
            self._set(i, y, colour)
            self._set(i, y + h - 1, colour)
        for j in range(y, y + h):
            self._set(x, j, colour)
            self._set(x + w - 1, j, colour)

    def _set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[3 * (y * self.width + x):3 * (y * self.width + x) + 3] = colour

    def save_png(self, path):
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

        stride = 3 * self.width
        rows = b"".join(b"\0" + self.pixels[y * stride:(y + 1) * stride] for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                       + chunk(b"IEND", b""))


def hex_of(colour):
    return "#" + colour.hex()


def colour_of(text):
    return bytes.fromhex(text[1:])


def most(counts):
    return counts.most_common(1)[0][0]


def fill_of(counts):
    """The colour covering most of the pixels, or the middle shade, channel
    by channel, of a gradient that no colour covers a quarter of."""
    total = sum(counts.values())
    if not total:
        return None
    colour, count = counts.most_common(1)[0]
    if 4 * count >= total:
        return colour
    middle = []
    for channel in range(3):
        values = Counter()
        for colour, count in counts.items():
            values[colour[channel]] += count
        below = 0
        for value in sorted(values):
            below += values[value]
            if 2 * below > total:
                middle.append(value)
                break
    return bytes(middle)


def ink_of(counts, fill):
    """On each channel, the third furthest from the fill that the text's
    pixels reach, on the side most of them lie; None without text."""
    text = [(colour, n) for colour, n in counts.items() if max(abs(c - f) for c, f in zip(colour, fill)) > INK_STEP]
    if sum(n for _, n in text) < 8:
        return None
    ink = []
    for channel, f in enumerate(fill):
        side = 1 if sum((c[channel] - f) * n for c, n in text) > 0 else -1
        reached, furthest = 0, 0
        for distance, count in sorted((((c[channel] - f) * side, n) for c, n in text), reverse=True):
            reached, furthest = reached + count, distance
            if reached >= 3:
                break
        ink.append(f + side * max(furthest, 0))
    return bytes(ink)


def inset(place):
    x, y, w, h = place
    return (x + 1, y + 1, w - 2, h - 2) if w > 2 and h > 2 else place


class Part:
    def __init__(self, depth, role, name, place=None, state="", fill="-", edge="-", ink="-"):
        self.depth, self.role, self.name = depth, role, name
        self.place, self.state, self.fill, self.edge, self.ink = place, state, fill, edge, ink
        self.key = None

    def fields(self):
        place = " ".join(map(str, self.place)) if self.place else "-"
        return ["  " * self.depth + self.role, self.name, place, self.state, self.fill, self.edge, self.ink]

    def __str__(self):
        return f"{self.role} '{self.name}'"

    def paint(self, picture, inside):
        """The part's colours, from the picture and the colours inside it."""
        fill = fill_of(inside)
        if fill is None:
            return
        self.fill = hex_of(fill)
        x, y, w, h = self.place
        # A cell's grid lines lie right of it and below.
        grown = 1 if self.role == "table cell" else 0
        top_left, bottom_right = picture.outline(x, y, w + grown, h + grown)
        if (most(top_left), most(bottom_right)) != (fill, fill):
            self.edge = f"{hex_of(most(top_left))}/{hex_of(most(bottom_right))}"
        if self.role not in INKED:
            return
        x, y, w, h = inset(self.place)
        if self.role == "push button":
            # The picture takes a square at one end of the button.
            end = h + 8
            if w <= 2 * end:
                return
            x, w = x + end, w - 2 * end
        ink = ink_of(picture.colours(x, y, w, h), fill)
        if ink is not None:
            self.ink = hex_of(ink)


def shown_name(name):
    for pattern in CHANGING_NAMES:
        if re.fullmatch(pattern, name):
            return f"/{pattern}/"
    return name


def state_of(node):
    state = node.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return "hidden"
    words = [word for word, holds in (("active", pyatspi.STATE_ACTIVE), ("focused", pyatspi.STATE_FOCUSED))
             if state.contains(holds)]
    if not state.contains(pyatspi.STATE_SENSITIVE):
        words.append("disabled")
    return " ".join(words)


def read_parts(window_id, picture):
    """The window's parts as the screen reader finds them now."""
    pid = re.search(r"= (\d+)", subprocess.run(["xprop", "-id", window_id, "_NET_WM_PID"], check=True,
                                               capture_output=True, text=True).stdout)[1]
    frame = wait_for_frame(lambda application, _: str(application.get_process_id()) == pid, f"of process {pid}")
    # What the bus told before is asked again, not taken from its cache.
    frame.getApplication().clear_cache()
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    parts = []

    def add(node, depth, name=None):
        part = Part(depth, node.getRoleName(), shown_name(node.name) if name is None else name, state=state_of(node))
        if part.state != "hidden":
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            part.place = (e.x - box.x, e.y - box.y, e.width, e.height)
        parts.append(part)

    def walk(node, depth):
        add(node, depth)
        if node.getRole() == pyatspi.ROLE_TABLE:
            table = node.queryTable()
            for column in range(table.nColumns):
                add(table.getColumnHeader(column), depth + 1)
            for row, column in ((0, 0), (0, 1), (table.nRows - 1, table.nColumns - 1)):
                cell = table.getAccessibleAt(row, column)
                text = f": {cell.name}" if cell.name else ""
                add(cell, depth + 1, f"row {row + 1} column {column + 1}{text}")
            return
        for child in node:
            if child is not None:
                walk(child, depth + 1)

    walk(frame, 0)
    # The window's own colour is what none of its parts covers.
    window, shown = parts[0], [part for part in parts[1:] if part.place]
    window.paint(picture, picture.bare_colours([part.place for part in shown if part.depth == 1]))
    for part in shown:
        part.paint(picture, picture.colours(*inset(part.place)))
    return keyed(parts)


def keyed(parts):
    """Each part keyed by its parents, role, name and rank among its likes."""
    path, seen = [], Counter()
    for part in parts:
        del path[part.depth:]
        key = "/".join(path + [f"{part.role}:{part.name}"])
        seen[key] += 1
        part.key = f"{key}#{seen[key]}"
        path.append(f"{part.role}:{part.name}#{seen[key]}")
    return parts


def parent_of(part):
    return part.key.rsplit("/", 1)[0] if "/" in part.key else ""


def read_description(path):
    parts = []
    with open(path, encoding="utf-8") as file:
        for line in file:
            if not line.strip() or line.startswith("#"):
                continue
            role, name, place, state, fill, edge, ink = [field.strip() for field in line.split("|")]
            depth = (len(line) - len(line.lstrip(" "))) // 2
            place = None if place == "-" else tuple(map(int, place.split()))
            parts.append(Part(depth, role, name, place, state, fill, edge, ink))
    return keyed(parts)


HEADER = """\
# The main window's first frame as the desktop session sees it, checked by
# first_frame.py beside this file, which says what each column means. Made
# from the program itself:
#   TABULO_NEW_FIRST_FRAME=1 ctest --preset default -R e2e_desktop_session
# writes this file anew and a picture of the frame to the build's
# tests/e2e_desktop_session/first_frame.png; look at both before keeping it.
"""


def write_description(path, parts):
    rows = [["# " + COLUMNS[0]] + COLUMNS[1:]] + [part.fields() for part in parts]
    widths = [max(len(row[i]) for row in rows) for i in range(len(COLUMNS))]
    lines = [" | ".join(field.ljust(width) for field, width in zip(row, widths)).rstrip() for row in rows]
    with open(path, "w", encoding="utf-8") as file:
        file.write(HEADER + "\n".join(lines) + "\n")


def place_differs(expected, seen):
    if expected.place is None or seen.place is None or expected.role not in SIZED_BY_FONT:
        return expected.place != seen.place
    (x, y, w, _), (sx, sy, sw, _) = expected.place, seen.place
    return y != sy or (x != sx and x + w != sx + sw)


def ink_differs(expected, seen):
    if "-" in (expected.ink, seen.ink, expected.fill):
        return expected.ink != seen.ink
    reach = []
    for f, e, s in zip(colour_of(expected.fill), colour_of(expected.ink), colour_of(seen.ink)):
        if abs(e - f) < INK_STEP:
            if abs(s - f) >= INK_STEP:
                return True
        else:
            reach.append((s - f) / (e - f))
    return not reach or not (INK_REACH[0] <= min(reach) and max(reach) <= INK_REACH[1]
                             and max(reach) - min(reach) <= INK_SPREAD)


def compare(expected, seen):
    """The differences, each with the places to outline: described, seen."""
    seen_by_key = {part.key: part for part in seen}
    expected_keys = {part.key for part in expected}
    extra = {part.key: part for part in seen if part.key not in expected_keys}
    differences = []
    for part in expected:
        now = seen_by_key.get(part.key)
        if now is None:
            # In the same place, with the same role and parents: renamed.
            renamed = next((s for s in extra.values()
                            if (s.role, s.place, parent_of(s)) == (part.role, part.place, parent_of(part))), None)
            if renamed:
                del extra[renamed.key]
                differences.append((f"{part.role} at {part.place}: named '{renamed.name}', not '{part.name}'",
                                    part.place, None))
            else:
                differences.append((f"{part}: missing", part.place, None))
            continue
        if place_differs(part, now):
            differences.append((f"{part}: at {now.place}, not {part.place}", part.place, now.place))
        for column, differs in (("state", part.state != now.state), ("fill", part.fill != now.fill),
                                ("edge", part.edge != now.edge), ("ink", ink_differs(part, now))):
            if differs:
                differences.append((f"{part}: {column} '{getattr(now, column)}', not '{getattr(part, column)}'",
                                    part.place, None))
    for part in extra.values():
        differences.append((f"{part}: not described, {part.state or 'shown'} at {part.place}", None, part.place))
    return differences


def check(window_id, description, output):
    expected = read_description(description)
    for name in KEPT:
        if os.path.exists(os.path.join(output, name)):
            os.remove(os.path.join(output, name))
    deadline = time.monotonic() + 20
    while True:
        picture = Picture(window_id)
        differences = compare(expected, read_parts(window_id, picture))
        if not differences or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    if not differences:
        return 0
    os.makedirs(output, exist_ok=True)
    picture.save_png(os.path.join(output, "first_frame.seen.png"))
    for _, described, now in differences:
        for place, colour in ((described, b"\xff\x00\x00"), (now, b"\x00\x00\xff")):
            if place:
                picture.mark(place, colour)
    picture.save_png(os.path.join(output, "first_frame.marked.png"))
    shutil.copy(description, os.path.join(output, "first_frame.txt"))
    text = "\n".join(message for message, _, _ in differences)
    with open(os.path.join(output, "first_frame.differences.txt"), "w", encoding="utf-8") as file:
        file.write(text + "\n")
    print(f"the first frame differs from {description}:\n{text}\n"
          f"the frame seen, and the same outlined where it differs: {output}/first_frame.seen.png, "
          f"{output}/first_frame.marked.png")
    return 1


def describe(window_id, description, output):
    before = None
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        picture = Picture(window_id)
        parts = read_parts(window_id, picture)
        now = [part.fields() for part in parts]
        if now == before:
            break
        before = now
        time.sleep(0.2)
    else:
        sys.exit("the first frame did not settle")
    write_description(description, parts)
    os.makedirs(output, exist_ok=True)
    picture.save_png(os.path.join(output, "first_frame.png"))
    print(f"described the first frame in {description}; its picture: {output}/first_frame.png")
    return 0


if __name__ == "__main__":
    mode, window_id, description, output = sys.argv[1:]
    sys.exit({"check": check, "describe": describe}[mode](window_id, description, output))
