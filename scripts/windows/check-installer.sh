#!/usr/bin/env bash
# The installer under Wine: a silent install into Program Files with the
# user's working folder under %APPDATA%\Tabulo, a start through the
# Start-menu shortcut that works in that folder, and a silent uninstall that
# removes the program and leaves the user's folder and timetables. In a new
# Wine prefix of its own, as on a computer that never had the program.
#   scripts/windows/check-installer.sh SETUP.exe
set -euo pipefail
setup="$(realpath "$1")"
source "$(dirname "$0")/desktop.sh"

work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT
start_desktop "$work"
export WINEPREFIX="$work/wine"
wineboot -i >"$work/wineboot.log" 2>&1

unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
program_folder="$(unix_path 'C:\Program Files\Tabulo')"
user_folder="$(unix_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Tabulo"
shortcut="$(unix_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs/Tabulo.lnk"

wine "$setup" /S
timeout 120 wineserver -w
for file in tabulo.exe tabulo-plan.exe Qt6Core.dll platforms/qwindows.dll translations/qtbase_pl.qm odinstaluj.exe; do
    [ -f "$program_folder/$file" ] || fail "the installer left out $file"
done
for folder in Admini PLAN FONT; do
    [ -d "$user_folder/$folder" ] || fail "the installer did not make $user_folder/$folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
echo "ok: silent install into $program_folder, working folder $user_folder"

(cd "$work" && exec wine start /wait /unix "$shortcut") >"$work/start.log" 2>&1 &
start_pid=$!
window=$(wait_for_window '^Tabulo v 2\.01$')
[ -n "$window" ] || fail "the shortcut did not start the program: $(cat "$work/start.log")"
sleep 2
for file in PLAN/.dat Admini/historia.dat Admini/siec.dat kopiowiec_config.dat; do
    [ -f "$user_folder/$file" ] || fail "the program started from the shortcut did not write $file in its working folder"
done
end_with_alt_k "$start_pid" "$window"
echo "ok: the shortcut starts the program in $user_folder"

wine "$program_folder/odinstaluj.exe" /S
timeout 120 wineserver -w
for _ in $(seq 50); do
    [ -e "$program_folder" ] || break
    sleep 0.2
done
[ ! -e "$program_folder" ] || fail "the uninstaller left $(ls "$program_folder")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
[ -f "$user_folder/Admini/historia.dat" ] && [ -f "$user_folder/PLAN/.dat" ] ||
    fail "the uninstaller touched the user's folder"
echo "ok: silent uninstall removes the program and keeps $user_folder"
