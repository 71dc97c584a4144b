#!/usr/bin/env bash
# Starts the installed tabulo.exe under Wine in a new working folder, as a
# person would, and checks the files of its start-up byte for byte: the empty
# plan, the run history, the data location and the backup configuration, the
# last two with the folder in Windows's own form (Wine's drive Z: is the Unix
# root). Then a class is picked and a lesson saved, the program ends with
# Alt+K, and the run history holds the first run.
#   scripts/windows/check-start.sh INSTALLED-FOLDER SCREENSHOT.png
set -euo pipefail
program="$(realpath "$1")/tabulo.exe"
screenshot="$(realpath -m "$2")"
source "$(dirname "$0")/desktop.sh"

work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT
start_desktop "$work"

folder="$work/szkola"
mkdir -p "$folder/Admini" "$folder/PLAN" "$folder/FONT"
windows_folder="Z:${folder//\//\\}"

(cd "$folder" && exec wine "$program") >"$work/tabulo.log" 2>&1 &
tabulo_pid=$!
window=$(wait_for_window '^Tabulo v 2\.01$')
[ -n "$window" ] || fail "the main window did not appear: $(cat "$work/tabulo.log")"
# The window is on the screen before the start-up sequence writes its files,
# each whole at once (written aside, then renamed).
for name in PLAN/.dat Admini/historia.dat Admini/siec.dat kopiowiec_config.dat; do
    wait_for_file "$folder/$name" || fail "the program did not write $name"
done

python3 - "$folder" "$windows_folder" <<'PYTHON' || fail "the start-up files differ"
import sys
folder, windows_folder = sys.argv[1], sys.argv[2]

def short_string(text, capacity):
    data = text.encode("cp1250")[:capacity]
    return bytes([len(data)]) + data + bytes(capacity - len(data))

expected = {
    "PLAN/.dat": bytes(4100),
    "Admini/historia.dat": bytes(79),
    "Admini/siec.dat": b"\x01" + short_string(windows_folder, 200) + short_string("", 200),
    "kopiowiec_config.dat": b"".join(
        short_string(text, 200) for text in
        [windows_folder + "\\", windows_folder + "\\Admini\\*.*", windows_folder + "\\Plan\\*.*",
         windows_folder + "\\Zapisownik\\*.*"] + [""] * 47 + [windows_folder]),
}
failed = False
for name, content in expected.items():
    with open(f"{folder}/{name}", "rb") as file:
        actual = file.read()
    if actual != content:
        print(f"{name}: {len(actual)} bytes, not the {len(content)} expected: {actual[:60]!r}")
        failed = True
sys.exit(failed)
PYTHON
echo "ok: start-up files under Wine, folder $windows_folder"

# Class 1A from the boxes, Monday's first lesson, saved with Yes (Enter).
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
}
click 520 395
xdotool type --delay 100 1
click 570 395
xdotool type --delay 100 A
sleep 1
click 110 65
xdotool type --delay 50 Matematyka
xdotool key Return
click 80 357
question=$(wait_for_window '^Pytanie$')
[ -n "$question" ] || fail "saving did not ask first"
wait_until_active "$question" || fail "the question did not get the keyboard"
xdotool key Return
expected="$work/1A.expected"
head -c 4100 /dev/zero >"$expected"
printf '\001\061\000\001\101' | dd of="$expected" conv=notrunc status=none
printf '\012Matematyka' | dd of="$expected" bs=1 seek=278 conv=notrunc status=none
# Written once the question is answered; up to 60 s.
for _ in $(seq 300); do
    cmp -s "$folder/PLAN/1A.dat" "$expected" && break
    sleep 0.2
done
cmp "$folder/PLAN/1A.dat" "$expected" || fail "PLAN\\1A.dat does not hold the saved plan"
echo "ok: a lesson of class 1A saved under Wine, exact bytes"
import -window root "$screenshot"

end_with_alt_k "$tabulo_pid" "$window"
status=0
wait "$tabulo_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with code $status"
counter=$(od -An -c -j 32 -N 2 "$folder/Admini/historia.dat" | tr -d ' ')
[ "$counter" = '0011' ] || fail "the run history's counter reads '$counter'"
echo "ok: Alt+K ends the program, the run history holds the first run"
