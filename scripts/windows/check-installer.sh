#!/usr/bin/env bash
# The installer under Wine: a silent install into Program Files with the
# user's working folder under %APPDATA%\Tabulo, a start through the
# Start-menu shortcut that works in that folder; while the program runs, a
# silent install and a silent uninstall that fail and change nothing; after
# Alt+K, a silent uninstall that removes the program and leaves the user's
# folder and timetables. In a new Wine prefix of its own, as on a computer
# that never had the program.
#   scripts/windows/check-installer.sh SETUP.exe
set -euo pipefail
shopt -s globstar
setup="$(realpath "$1")"
source "$(dirname "$0")/desktop.sh"

work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT
start_desktop "$work"
export WINEPREFIX="$work/wine"
wineboot -i >"$work/wineboot.log" 2>&1

unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_folder='C:\Program Files\Tabulo'
program_folder="$(unix_path "$windows_folder")"
user_folder="$(unix_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Tabulo"
shortcut="$(unix_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs/Tabulo.lnk"

# Every file the installer put in place: its checksum, and its inode and
# change time, which a file written again with the same bytes and time
# (as a second install would write it) does not keep.
installed_files() {
    local file
    for file in "$shortcut" "$program_folder"/**; do
        [ -f "$file" ] || continue
        printf '%s %s\n' "$(stat -c '%i %z' "$file")" "$(sha256sum "$file")"
    done
}

# The uninstaller, silently, returning its own exit code. Run from its folder,
# it copies itself to a temporary folder, starts the copy with "_?=FOLDER" and
# returns at once, before the copy has done anything. So the check makes that
# copy itself and runs it the same way, in this process. The uninstaller takes
# all after " _?=" as the folder, and Wine would quote an argument with a
# space, so the folder goes as separate words; the trailing backslash is the
# uninstaller's own habit.
uninstall_silently() {
    local folder_words
    read -ra folder_words <<<"$windows_folder\\"
    cp "$program_folder/odinstaluj.exe" "$work/odinstaluj.exe"
    folder_words[0]="_?=${folder_words[0]}"
    wine "$work/odinstaluj.exe" /S "${folder_words[@]}"
}

status=0
wine "$setup" /S || status=$?
[ "$status" -eq 0 ] || fail "the silent install ended with code $status"
timeout 120 wineserver -w || fail "Wine did not end after the install"
for file in tabulo.exe tabulo-plan.exe tabulo_print.dll tabulo_jpeg.dll Qt6Core.dll platforms/qwindows.dll \
    translations/qtbase_pl.qm odinstaluj.exe; do
    [ -f "$program_folder/$file" ] || fail "the installer left out $file"
done
for folder in Admini PLAN FONT; do
    [ -d "$user_folder/$folder" ] || fail "the installer did not make $user_folder/$folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
echo "ok: silent install into $program_folder, working folder $user_folder"

(cd "$work" && exec wine start /unix "$shortcut") >"$work/start.log" 2>&1 &
start_pid=$!
window=$(wait_for_window '^Tabulo v 2\.01$')
[ -n "$window" ] || fail "the shortcut did not start the program: $(cat "$work/start.log")"
# The window is on the screen before the start-up sequence writes its files.
for file in PLAN/.dat Admini/historia.dat Admini/siec.dat kopiowiec_config.dat; do
    wait_for_file "$user_folder/$file" || fail "the program started from the shortcut did not write $file in its working folder"
done
echo "ok: the shortcut starts the program in $user_folder"

installed_files >"$work/installed-before"
status=0
wine "$setup" /S || status=$?
[ "$status" -ne 0 ] || fail "the silent install went over the running program"
status=0
uninstall_silently || status=$?
[ "$status" -ne 0 ] || fail "the silent uninstall went ahead while the program runs"
installed_files >"$work/installed-after"
diff "$work/installed-before" "$work/installed-after" >"$work/installed-changes" ||
    fail "the installers changed the running program's files: $(cat "$work/installed-changes")"
echo "ok: while the program runs, the silent install and uninstall end with an error and change nothing"

end_with_alt_k "$start_pid" "$window"
# The same uninstall, with the program ended: its code tells that the one
# before failed for the running program alone.
status=0
uninstall_silently || status=$?
[ "$status" -eq 0 ] || fail "the silent uninstall ended with code $status"
[ ! -e "$program_folder" ] || fail "the uninstaller left $(ls "$program_folder")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
[ -f "$user_folder/Admini/historia.dat" ] && [ -f "$user_folder/PLAN/.dat" ] ||
    fail "the uninstaller touched the user's folder"
echo "ok: after Alt+K, the silent uninstall removes the program and keeps $user_folder"
