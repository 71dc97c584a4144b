#!/usr/bin/env bash
# The built program as a person uses it: a real X server, real key presses and
# clicks at the window's layout coordinates, and the files it leaves behind.
# Usage: desktop_session.sh <path of the tabulo executable>
set -euo pipefail

program=$(realpath "$1")
for tool in Xvfb openbox xdotool xprop xwininfo cmp od; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
tabulo_pid=""
other_pid=""
wm_pid=""
cleanup() {
    [ -n "$tabulo_pid" ] && kill "$tabulo_pid" 2>/dev/null || true
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# A display number of its own, chosen by the server.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || fail "Xvfb did not start"
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# A window manager frames the windows, as on a desktop.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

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

exit_program() {
    click 400 20
    # Each opacity of the fade reaches the server on its own: a watcher
    # sees many of them, not only the last one with the hide.
    xprop -spy -id "$window" _NET_WM_WINDOW_OPACITY >"$work/opacity.log" 2>&1 &
    local spy_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/opacity.log" ] && break # it prints the value it starts from
        sleep 0.1
    done
    xdotool key alt+k
    for _ in $(seq 100); do
        kill -0 "$tabulo_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$tabulo_pid" 2>/dev/null && fail "the program did not end on Alt+K"
    kill "$spy_pid" 2>/dev/null || true
    wait "$spy_pid" 2>/dev/null || true
    local seen
    seen=$(grep 'CARDINAL' "$work/opacity.log" | sort -u | wc -l || true)
    [ "$seen" -ge 5 ] || fail "the fade showed $seen opacities: $(cat "$work/opacity.log")"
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

sleep 0.5
expect_centred "$window" "the main window"
echo "ok: the main window's frame is centred"

# The about card from the credit line: a frame with a blank title bar, no
# title-bar buttons (the Motif hints allow moving and nothing to close,
# minimise or maximise), centred.
click 560 345
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^ $' | head -n 1 || true)
[ -n "$about" ] || fail "the about window did not appear"
sleep 0.5
read -r _ _ _ _ title_height <<<"$(frame_of "$about")"
[ "$title_height" -gt 5 ] || fail "the about window has no title bar"
functions=$(xprop -id "$about" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | cut -d, -f2 | tr -d ' ')
[ $((functions & 0x04)) -ne 0 ] && [ $((functions & 0x38)) -eq 0 ] || fail "the about window's functions are $functions"
expect_centred "$about" "the about window"
xdotool mousemove --window "$about" 280 156 click 1 # "Powrót"
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^ $')" ] || fail "Powrót left the about window open"
echo "ok: the about window has a movable frame without buttons and is centred"

# A class picked by typing into the boxes: level at 499, 384, section at 550, 384.
click 520 395
xdotool type --delay 50 1
click 570 395
xdotool type --delay 50 A
sleep 0.3
expect_size PLAN/1A.dat 4100
echo "ok: typing 1 and A reads class 1A"

# An edit of Monday's first lesson, saved with Yes (Enter answers the
# question's default button).
click 110 65
xdotool type --delay 30 Matematyka
xdotool key Return
click 80 357
sleep 0.5
xdotool key Return
sleep 0.5
expected="$work/1A.expected"
head -c 4100 /dev/zero >"$expected"
printf '\001\061\000\001\101' | dd of="$expected" conv=notrunc status=none
printf '\012Matematyka' | dd of="$expected" bs=1 seek=278 conv=notrunc status=none
cmp "$folder/PLAN/1A.dat" "$expected" || fail "PLAN/1A.dat does not hold the saved plan"
echo "ok: saved with Yes, exact bytes"

# Another edit, and No (Escape) writes nothing.
click 110 82
xdotool type --delay 30 Fizyka
xdotool key Return
click 80 357
sleep 0.5
xdotool key Escape
sleep 0.5
cmp "$folder/PLAN/1A.dat" "$expected" || fail "No changed PLAN/1A.dat"
echo "ok: No writes nothing"

exit_program
counter=$(od -An -c -j 32 -N 2 "$folder/Admini/historia.dat" | tr -d ' ')
[ "$counter" = '0011' ] || fail "the first run's counter reads '$counter'"
echo "ok: Alt+K fades, ends the first run with code 0, counter 1"

# Second run: the counter goes on.
start_program
exit_program
counter=$(od -An -c -j 32 -N 2 "$folder/Admini/historia.dat" | tr -d ' ')
[ "$counter" = '0012' ] || fail "the second run's counter reads '$counter'"
echo "ok: the second run counts 2"

# Two copies on one folder. Both windows share the title and lie on each
# other, so each is told by its id and pid and raised before it is used.
question_open() { [ -n "$(xdotool search --onlyvisible --name '^Pytanie$' 2>/dev/null)" ]; }
use_copy() {
    window=$1
    tabulo_pid=$2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.3
}
save_with_enter() {
    click 80 357
    for _ in $(seq 50); do
        question_open && break
        sleep 0.1
    done
    question_open || fail "saving asked no question"
    xdotool key Return
    sleep 0.5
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
save_with_enter
printf '\006Chemia' | dd of="$expected" bs=1 seek=320 conv=notrunc status=none
cmp "$folder/PLAN/1A.dat" "$expected" || fail "the second copy did not save PLAN/1A.dat"

# A, still on the plan it read before B saved, is asked once more, with No
# as the default: Enter keeps B's plan.
use_copy "$window_a" "$pid_a"
click 110 116
xdotool type --delay 30 Fizyka
xdotool key Return
save_with_enter
question_open || fail "the first copy saved over the second's plan without asking again"
xdotool key Return
sleep 0.5
question_open && fail "Enter did not answer the second question"
cmp "$folder/PLAN/1A.dat" "$expected" || fail "the first copy wrote over the second's plan"
echo "ok: a class saved meanwhile by another copy is asked about again, Enter keeps it"

exit_program
use_copy "$window_b" "$pid_b"
other_pid=""
exit_program
echo "ok: both copies end on Alt+K"

echo "10 passed, 0 failed"
