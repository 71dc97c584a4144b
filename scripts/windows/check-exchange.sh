#!/usr/bin/env bash
# A plan file is the same bytes on Windows and on Linux: the same save made by
# both builds gives identical files, and each build's tabulo-plan reads the
# file the other one wrote as the same timetable.
#   scripts/windows/check-exchange.sh LINUX-BUILD WINDOWS-BUILD
set -euo pipefail
linux="$(realpath "$1")"
windows="$(realpath "$2")"
run_windows() { sh "$windows/run-under-wine" "$@"; }
fail() {
    echo "FAIL: $*"
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/linux/PLAN" "$work/windows/PLAN"

# Every cell holds a Polish letter twenty times: Windows-1250 on both sides.
"$linux/tests/plan_saver" "$work/linux" ż 1
run_windows "$windows/tests/plan_saver.exe" "$work/windows" ż 1
cmp "$work/linux/PLAN/1A.dat" "$work/windows/PLAN/1A.dat" || fail "the two builds save different bytes"
[ "$(stat -c %s "$work/windows/PLAN/1A.dat")" -eq 4100 ] || fail "the plan is not 4100 bytes"

# Each build reads the other's file; both read "ż" in every cell.
mv "$work/linux/PLAN/1A.dat" "$work/linux/PLAN/1B.dat"
cp "$work/windows/PLAN/1A.dat" "$work/linux/PLAN/1A.dat"
cp "$work/linux/PLAN/1B.dat" "$work/windows/PLAN/1A.dat"
"$linux/src/cli/tabulo-plan" tsv 1A "$work/linux" >"$work/read-on-linux.tsv"
run_windows "$windows/src/cli/tabulo-plan.exe" tsv 1A "$work/windows" | tr -d '\r' >"$work/read-on-windows.tsv"
cmp "$work/read-on-linux.tsv" "$work/read-on-windows.tsv" || fail "the two builds read different timetables"
grep -q "$(printf 'ż%.0s' $(seq 20))" "$work/read-on-linux.tsv" || fail "the cells do not read as written"
echo "ok: plan files written on Windows and Linux are the same bytes and read alike"
