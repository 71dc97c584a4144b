#!/usr/bin/env bash
# The built program as a person uses it: a real X server, real key presses and
# clicks at the window's layout coordinates, and the files it leaves behind.
# A session bus of its own carries what a screen reader reads.
# Usage: desktop_session.sh <path of the tabulo executable> <folder for what a failure leaves>
set -euo pipefail

program=$(realpath "$1")
output=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
atspi_launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb openbox xdotool xprop xev xwininfo import cmp od pdftotext dbus-run-session "$atspi_launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: Debian's python3-pyatspi is not installed"
    exit 77
fi
if [ -z "${TABULO_SESSION_BUS:-}" ]; then
    TABULO_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
xvfb_pid=""
tabulo_pid=""
other_pid=""
wm_pid=""
atspi_pid=""
cleanup() {
    [ -n "$tabulo_pid" ] && kill "$tabulo_pid" 2>/dev/null || true
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$atspi_pid" ] && kill "$atspi_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    # What the program said, a sanitizer's report among it.
    [ -s "$work/tabulo.log" ] && tail -n 60 "$work/tabulo.log"
    exit 1
}

# Waits up to 10 s for a command to succeed, the thing awaited, else fails.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# A display number of its own, chosen by the server. The server stays as it
# is when its last client leaves: by default it resets then, and refuses a
# client connecting meanwhile, the window manager among them.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || fail "Xvfb did not start"
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY
# Files that Qt's dialogs offer by default land in the session's own folder.
export HOME="$work"
"$atspi_launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
atspi_pid=$!

# A window manager frames the windows, as on a desktop, and gives the
# keyboard to each window mapped once it has started.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() {
    kill -0 "$wm_pid" 2>/dev/null || fail "the window manager ended: $(cat "$work/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_until "the window manager did not start" wm_running

folder="$work/szkola"
mkdir -p "$folder/Admini" "$folder/PLAN" "$folder/FONT"

window=""
start_program() {
    (cd "$folder" && exec "$program" "$@") >>"$work/tabulo.log" 2>&1 &
    tabulo_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tabulo v 2\.01$' | head -n 1 || true)
    [ -n "$window" ] || fail "the main window did not appear"
    sleep 0.3
}

# Positions are those of the window's layout, relative to its client area.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.2
}

# Ends the program with Alt+K, after a click into the window unless the
# keyboard alone is being used; a second argument answers the question
# about unsaved edits with its key.
exit_program() {
    [ "${1:-}" = keyboard ] || click 400 20
    # Each opacity of the fade reaches the server as a change of its own: a
    # watcher of the window's property changes hears many, not one with the
    # hide. The watcher is listening once it hears a change of the session's
    # own; it hears the fade's changes after the program has gone, too.
    xev -id "$window" -event property >"$work/opacity.log" 2>&1 &
    local spy_pid=$!
    opacity_changes() { grep -c '_NET_WM_WINDOW_OPACITY' "$work/opacity.log" || true; }
    for _ in $(seq 100); do
        xprop -id "$window" -f _TABULO_SESSION 8s -set _TABULO_SESSION watching
        grep -q _TABULO_SESSION "$work/opacity.log" && break
        sleep 0.1
    done
    grep -q _TABULO_SESSION "$work/opacity.log" || fail "the property watcher did not start"
    xdotool key alt+k
    if [ -n "${2:-}" ]; then
        wait_until "Alt+K with unsaved edits asked no question" question_open
        xdotool key "$2"
    fi
    wait_until "the program did not end on Alt+K" sh -c "! kill -0 $tabulo_pid 2>/dev/null"
    for _ in $(seq 100); do
        [ "$(opacity_changes)" -ge 5 ] && break
        sleep 0.1
    done
    kill "$spy_pid" 2>/dev/null || true
    wait "$spy_pid" 2>/dev/null || true
    [ "$(opacity_changes)" -ge 5 ] || fail "the fade made $(opacity_changes) changes: $(cat "$work/opacity.log")"
    local status=0
    wait "$tabulo_pid" || status=$?
    tabulo_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with code $status"
}

size_of() { stat -c %s "$folder/$1"; }

# The window's frame as left top width height, from the client area and the
# frame extents the window manager gives it.
frame_of() {
    local x y w h extents
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || fail "window $1 has no frame"
    IFS=, read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom)) $top"
}

question_open() { [ -n "$(xdotool search --onlyvisible --name '^Pytanie$' 2>/dev/null)" ]; }
print_dialog_open() { [ -n "$(xdotool search --onlyvisible --name '^Drukowanie$' 2>/dev/null)" ]; }
plan_holds() { grep -aq "$2" "$folder/PLAN/$1.dat" 2>/dev/null; }
plan_is() { cmp -s "$folder/PLAN/$1.dat" "$2"; }

# "Zapisz plan lekcji", its question answered with the key; returns once
# that question has gone (another may follow).
save_answering() {
    click 80 357
    wait_until "saving asked no question" question_open
    local asked
    asked=$(xdotool search --onlyvisible --name '^Pytanie$' | head -n 1)
    xdotool key "$1"
    wait_until "the question stayed open" sh -c "! xdotool search --onlyvisible --name '^Pytanie\$' | grep -qx $asked"
}

# Whether the window manager has framed the window.
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q ' = '; }

# The frame's centre lies on the screen's centre (1024 x 768), to a pixel.
expect_centred() {
    local fx fy fw fh top
    read -r fx fy fw fh top <<<"$(frame_of "$1")"
    local dx=$((2 * fx + fw - 1024)) dy=$((2 * fy + fh - 768))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$2: frame $fw x $fh at $fx,$fy is not centred"
}

expect_size() {
    [ -f "$folder/$1" ] || fail "$1 was not written"
    [ "$(size_of "$1")" -eq "$2" ] || fail "$1 holds $(size_of "$1") bytes, not $2"
}

# First run, with options that Qt itself would take: the program reads no
# command line, so its caption stays.
start_program -qwindowtitle Inny -reverse
expect_size PLAN/.dat 4100
expect_size Admini/historia.dat 79
expect_size Admini/siec.dat 403
expect_size kopiowiec_config.dat 10452
cmp -s "$folder/PLAN/.dat" <(head -c 4100 /dev/zero) || fail "PLAN/.dat is not the empty plan"
echo "ok: start-up files, Qt's options ignored"

# The first frame: the window's parts with their names, places and colours
# as first_frame.txt beside this script describes them (first_frame.py says
# how), once the window manager has given the window the keyboard, which the
# grid's current cell shows. A failure leaves the frame seen, outlined where
# it differs, in the output folder. A change meant to be seen is described
# anew into first_frame.txt with TABULO_NEW_FIRST_FRAME=1.
has_keyboard() { xprop -root _NET_ACTIVE_WINDOW | grep -qi " $(printf '0x%x' "$window")\$"; }
wait_until "the window manager did not give the main window the keyboard" has_keyboard
frame_mode=check
[ -n "${TABULO_NEW_FIRST_FRAME:-}" ] && frame_mode=describe
/usr/bin/python3 "$here/first_frame.py" "$frame_mode" "$window" "$here/first_frame.txt" "$output" ||
    fail "the first frame is not as first_frame.txt describes it"
echo "ok: the first frame as described"

wait_until "the main window was not framed" framed "$window"
expect_centred "$window" "the main window"
echo "ok: the main window's frame is centred"

# The about card from the credit line: a frame with a blank title bar, no
# title-bar buttons (the Motif hints allow moving and nothing to close,
# minimise or maximise), centred.
click 560 345
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^ $' | head -n 1 || true)
[ -n "$about" ] || fail "the about window did not appear"
wait_until "the about window was not framed" framed "$about"
read -r _ _ _ _ title_height <<<"$(frame_of "$about")"
[ "$title_height" -gt 5 ] || fail "the about window has no title bar"
functions=$(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | cut -d, -f2 | tr -d ' ')
[ $((functions & 0x04)) -ne 0 ] && [ $((functions & 0x38)) -eq 0 ] || fail "the about window's functions are $functions"
expect_centred "$about" "the about window"
xdotool mousemove --window "$about" 280 156 click 1 # "Powrót"
wait_until "Powrót left the about window open" sh -c "! xdotool search --onlyvisible --name '^ \$' >/dev/null"
echo "ok: the about window has a movable frame without buttons and is centred"

# A class picked by typing into the boxes: level at 499, 384, section at 550, 384.
click 520 395
xdotool type --delay 50 1
click 570 395
xdotool type --delay 50 A
wait_until "typing 1 and A did not read class 1A" test -f "$folder/PLAN/1A.dat"
expect_size PLAN/1A.dat 4100
echo "ok: typing 1 and A reads class 1A"

# An edit of Monday's first lesson, saved with Yes (Enter answers the
# question's default button).
click 110 65
xdotool type --delay 30 Matematyka
xdotool key Return
expected="$work/1A.expected"
head -c 4100 /dev/zero >"$expected"
printf '\001\061\000\001\101' | dd of="$expected" conv=notrunc status=none
printf '\012Matematyka' | dd of="$expected" bs=1 seek=278 conv=notrunc status=none
save_answering Return
wait_until "PLAN/1A.dat does not hold the saved plan" plan_is 1A "$expected"
echo "ok: saved with Yes, exact bytes"

# Another edit, and No (Escape) writes nothing.
click 110 82
xdotool type --delay 30 Fizyka
xdotool key Return
save_answering Escape
plan_is 1A "$expected" || fail "No changed PLAN/1A.dat"
echo "ok: No writes nothing"

# The edit still unsaved, another class typed into the level box asks first;
# Escape ("Anuluj") stays with the edit and reads nothing. Alt+K asks too,
# and "Nie" (Alt+N) drops the edit and ends the work.
click 520 395
xdotool key ctrl+a
xdotool type --delay 50 2
wait_until "a change of class with unsaved edits asked no question" question_open
asked=$(xdotool search --onlyvisible --name '^Pytanie$' | head -n 1)
xdotool key Escape
wait_until "Escape did not answer the question" sh -c "! xdotool search --onlyvisible --name '^Pytanie\$' | grep -qx $asked"
[ ! -e "$folder/PLAN/2A.dat" ] || fail "\"Anuluj\" still read class 2A"
echo "ok: a change of class with unsaved edits asks, and Escape stays with them"
exit_program keyboard alt+n
plan_is 1A "$expected" || fail "\"Nie\" at the end changed PLAN/1A.dat"
counter=$(od -An -c -j 32 -N 2 "$folder/Admini/historia.dat" | tr -d ' ')
[ "$counter" = '0011' ] || fail "the first run's counter reads '$counter'"
echo "ok: Alt+K fades, ends the first run with code 0, counter 1"

# Second run: the counter goes on.
start_program
exit_program
counter=$(od -An -c -j 32 -N 2 "$folder/Admini/historia.dat" | tr -d ' ')
[ "$counter" = '0012' ] || fail "the second run's counter reads '$counter'"
echo "ok: the second run counts 2"


# The keyboard alone. The focus starts in the grid; Ctrl+Tab leads out of it
# to the level box, again to the section box; Ctrl+Shift+Tab goes back
# through the level box to the grid, where Tab moves to Monday's column.
start_program
xdotool key ctrl+Tab
xdotool type --delay 50 2
xdotool key ctrl+Tab
xdotool type --delay 50 B
wait_until "typing 2 and B did not read class 2B" test -f "$folder/PLAN/2B.dat"
xdotool key ctrl+shift+Tab ctrl+shift+Tab Tab
xdotool type --delay 30 Matematyka
# Enter ends the edit and moves down, to Monday's second lesson.
xdotool key Return
xdotool type --delay 30 Fizyka
xdotool key Return ctrl+s
wait_until "Ctrl+S asked no question" question_open
xdotool key Return
wait_until "Enter on the question did not save the lesson" plan_holds 2B Matematyka
cmp -s <(dd if="$folder/PLAN/2B.dat" bs=1 skip=299 count=7 status=none) <(printf '\006Fizyka') ||
    fail "Enter did not move down to Monday's second lesson"
xdotool key ctrl+p
wait_until "Ctrl+P showed no print dialog" print_dialog_open
# Without printers the dialog prints to a PDF named after the document, in
# the current folder.
xdotool key Return
pdf="$folder/Plan lekcji.pdf"
wait_until "the print dialog wrote no PDF" grep -aqs '%%EOF' "$pdf"
pdftotext "$pdf" - | grep -q 'Klasa 2B' || fail "the PDF does not show class 2B"
pdftotext "$pdf" - | grep -q 'Matematyka' || fail "the PDF does not show the lesson typed"
exit_program keyboard
echo "ok: the keyboard alone chooses 2B, types two lessons (Enter moves down), saves them, prints to a file and ends with Alt+K"

# What a screen reader finds: the window as a frame named by its title, the
# class boxes by their names whatever they hold, the commands as buttons.
start_program
click 520 395
xdotool type --delay 50 2
click 570 395
xdotool type --delay 50 B
/usr/bin/python3 "$here/screen_reader_tree.py" 'Tabulo v 2.01' >"$work/tree.txt" || fail "no accessibility tree"
for part in 'frame: Tabulo v 2.01' 'combo box: Poziom' 'combo box: Oddział' 'table: Plan lekcji' \
    'push button: Zapisz plan lekcji' 'push button: Koniec pracy' 'link: © '; do
    grep -q "^ *$part" "$work/tree.txt" || fail "the screen reader does not find '$part': $(cat "$work/tree.txt")"
done
echo "ok: the screen reader finds the frame, the named class boxes and the commands"

# The title bar asks for a title and a border without buttons; openbox
# draws its close button anyway, and its close (Alt+F4) ends the work as
# "Koniec pracy" does: the run is counted and the program ends with code 0.
IFS=, read -r _ functions decorations _ <<<"$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')"
[ $((decorations & 0x0a)) -eq 10 ] && [ $((decorations & 0x71)) -eq 0 ] || fail "the decorations asked are $decorations"
[ $((functions & 0x04)) -ne 0 ] && [ $((functions & 0x38)) -eq 0 ] || fail "the functions asked are $functions"
xdotool key alt+F4
wait_until "the window manager's close did not end the program" sh -c "! kill -0 $tabulo_pid 2>/dev/null"
status=0
wait "$tabulo_pid" || status=$?
tabulo_pid=""
[ "$status" -eq 0 ] || fail "the window manager's close ended the program with code $status"
counter=$(od -An -c -j 32 -N 2 "$folder/Admini/historia.dat" | tr -d ' ')
[ "$counter" = '0014' ] || fail "the run closed by the window manager was not counted: '$counter'"
echo "ok: the title bar asks for no buttons, and the window manager's close ends the work as Alt+K does"

# Two copies on one folder. Both windows share the title and lie on each
# other, so each is told by its id and pid and raised before it is used.
use_copy() {
    window=$1
    tabulo_pid=$2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.3
}

start_program
window_a=$window
pid_a=$tabulo_pid
(cd "$folder" && exec "$program") >>"$work/tabulo.log" 2>&1 &
pid_b=$!
other_pid=$pid_b
window_b=""
for _ in $(seq 100); do
    window_b=$(xdotool search --onlyvisible --name '^Tabulo v 2\.01$' | grep -vx "$window_a" | head -n 1 || true)
    [ -n "$window_b" ] && break
    sleep 0.2
done
[ -n "$window_b" ] || fail "the second copy's window did not appear"
[ "$(xprop -id "$window_b" _NET_WM_PID | sed -n 's/.* = //p')" = "$pid_b" ] || fail "window $window_b is not the second copy's"
sleep 0.3

use_copy "$window_a" "$pid_a"
click 520 395
xdotool type --delay 50 1
click 570 395
xdotool type --delay 50 A
sleep 0.3

# B reads 1A after A did and saves Monday's third lesson.
use_copy "$window_b" "$pid_b"
click 520 395
xdotool type --delay 50 1
click 570 395
xdotool type --delay 50 A
sleep 0.3
click 110 99
xdotool type --delay 30 Chemia
xdotool key Return
printf '\006Chemia' | dd of="$expected" bs=1 seek=320 conv=notrunc status=none
save_answering Return
wait_until "the second copy did not save PLAN/1A.dat" plan_is 1A "$expected"

# A, still on the plan it read before B saved, is asked once more, with No
# as the default: Enter keeps B's plan.
use_copy "$window_a" "$pid_a"
click 110 116
xdotool type --delay 30 Fizyka
xdotool key Return
save_answering Return
wait_until "the first copy saved over the second's plan without asking again" question_open
plan_is 1A "$expected" || fail "the first copy wrote over the second's plan while asking"
asked=$(xdotool search --onlyvisible --name '^Pytanie$' | head -n 1)
xdotool key Return
wait_until "Enter did not answer the second question" sh -c "! xdotool search --onlyvisible --name '^Pytanie\$' | grep -qx $asked"
plan_is 1A "$expected" || fail "the first copy wrote over the second's plan"
echo "ok: a class saved meanwhile by another copy is asked about again, Enter keeps it"

# Asked again, "Połącz" (Alt+P) keeps both: the merged plan is shown unsaved,
# and the next save writes B's lesson and A's without another warning.
save_answering Return
wait_until "the second question did not come again" question_open
asked=$(xdotool search --onlyvisible --name '^Pytanie$' | head -n 1)
xdotool key alt+p
wait_until "Alt+P did not answer the second question" sh -c "! xdotool search --onlyvisible --name '^Pytanie\$' | grep -qx $asked"
plan_is 1A "$expected" || fail "the merge wrote the plan unasked"
# Only the first question is answered: a warning after it would hold the
# save, and the plan would never hold both lessons.
save_answering Return
printf '\006Fizyka' | dd of="$expected" bs=1 seek=341 conv=notrunc status=none
wait_until "the merged plan was not saved with both lessons without another warning" plan_is 1A "$expected"
echo "ok: \"Połącz\" keeps the other copy's lesson and this one's, saved without another warning"

exit_program
use_copy "$window_b" "$pid_b"
other_pid=""
exit_program
echo "ok: both copies end on Alt+K"

# Under GTK's desktop theme, which gives the program the desktop's face and
# size, the grid keeps its own: a room of three characters reads whole in the
# narrowest room column (the desktop's size would cut it), which a screen
# reader hears as a cell without a note; a long room is cut, and its note is
# its whole text. Friday's and Saturday's rooms at the first lesson, in the
# plan that the start-up reads.
gtk_theme=$(find /usr/lib -path '*/qt6/plugins/platformthemes/libqgtk3.so' -print -quit 2>/dev/null)
if [ -n "$gtk_theme" ]; then
    { printf '\003%s' 12a | dd of="$folder/PLAN/.dat" bs=1 seek=2735 conv=notrunc status=none &&
        printf '\023%s' 'pracownia chemiczna' | dd of="$folder/PLAN/.dat" bs=1 seek=3281 conv=notrunc status=none; } ||
        fail "the plan of the empty class could not be written"
    export QT_QPA_PLATFORMTHEME=gtk3
    start_program
    unset QT_QPA_PLATFORMTHEME
    grep -q libqgtk3 "/proc/$tabulo_pid/maps" || fail "GTK's theme was not loaded"
    /usr/bin/python3 "$here/screen_reader_tree.py" 'Tabulo v 2.01' cells >"$work/cells.txt" || fail "no accessibility tree"
    grep -qx ' *table cell: 12a' "$work/cells.txt" || fail "room 12a is cut under GTK's theme: $(cat "$work/cells.txt")"
    grep -qx ' *table cell: pracownia chemiczna | pracownia chemiczna' "$work/cells.txt" ||
        fail "the cut room does not carry its whole text: $(cat "$work/cells.txt")"
    exit_program
    echo "ok: under GTK's theme the grid keeps its font, room 12a reads whole and a cut room carries its whole text"
else
    echo "skipped: GTK's theme for Qt (qt6-gtk-platformtheme) is not installed"
fi

echo "17 passed, 0 failed"
