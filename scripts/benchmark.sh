#!/usr/bin/env bash
# Installs what is missing, builds, and measures the program against its
# targets, each figure the median of several runs:
#   start-up (the window mapped, its first frame, ready for input) and peak
#   memory, of tabulo and of floor_window (the least a Qt Widgets window
#   costs), in alternating rounds, and the rounds' ratios with their spread;
#   the CPU that tabulo takes while it sits idle;
#   one printout page at 600 dpi into a PDF; reading and saving a plan.
# The window figures come from a private Xvfb; bench/desktop_figures.py tells
# how start-up is timed (X events: map, first frame, answered ping).
#
# Environment: TABULO_BENCH_RUNS (rounds of starts, default 31; the other
# benchmarks repeat 7 times), TABULO_BENCH_IDLE_RUNS (default 5) and
# TABULO_BENCH_IDLE_SECONDS (default 30) for quicker runs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${TABULO_BENCH_RUNS:-31}
idle_runs=${TABULO_BENCH_IDLE_RUNS:-5}
idle_seconds=${TABULO_BENCH_IDLE_SECONDS:-30}

scripts/install-dependencies.sh
# The measuring tools: Google Benchmark, and Python with Xlib for the X events.
scripts/install-packages.sh libbenchmark-dev python3 python3-xlib xvfb procps

scripts/build.sh

results=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$results"
}
trap cleanup EXIT

# The programs as just built, copied so that a rebuild meanwhile changes nothing.
mkdir "$results/bin"
cp build/src/app/tabulo build/bench/floor_window build/bench/bench_printout build/bench/bench_records \
    build/bench/bench_school build/bench/bench_school_output build/bench/bench_school_views build/bench/bench_teachers \
    "$results/bin/"
bin="$results/bin"
# The title that tabulo's main window is watched for: it names the version.
tabulo_title="Tabulo v $(<build/tabulo-version)"

# A display of its own, chosen by the server; the same one for both programs,
# with the same platform plugin, fonts (fontconfig's system set) and locale.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$results/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$results/runtime"
export XDG_RUNTIME_DIR="$results/runtime"

echo "== Start-up and peak memory ($runs rounds), idle CPU ($idle_runs runs over $idle_seconds s)"
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    /usr/bin/python3 bench/desktop_figures.py --tabulo "$bin/tabulo" --tabulo-title "$tabulo_title" \
    --floor "$bin/floor_window" --runs "$runs" --idle-runs "$idle_runs" --idle-seconds "$idle_seconds" \
    --out "$results/desktop.json"

benchmark_options=(--benchmark_repetitions=7 --benchmark_report_aggregates_only=true
                   --benchmark_out_format=json)
echo "== Printout"
"$bin/bench_printout" "${benchmark_options[@]}" --benchmark_out="$results/printout.json"
echo "== Plan files, in $(df --output=fstype "${TMPDIR:-/tmp}" | tail -n 1 | tr -d ' ') under ${TMPDIR:-/tmp}"
"$bin/bench_records" "${benchmark_options[@]}" --benchmark_out="$results/records.json"

echo "== The whole school: 200 classes"
"$bin/bench_school" "${benchmark_options[@]}"
"$bin/bench_school_output" "${benchmark_options[@]}"
"$bin/bench_school_views" "${benchmark_options[@]}"
echo "== The whole school's teachers: 200 classes, 300 teachers"
"$bin/bench_teachers" "${benchmark_options[@]}"

/usr/bin/python3 bench/summary.py "$results/desktop.json" "$results/printout.json" "$results/records.json"
