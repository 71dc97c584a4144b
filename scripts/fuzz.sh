#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ with clang and runs each for a
# bounded time on a fresh copy of its seeds (the seeds in fuzz/corpus/ stay as
# they are). Exits non-zero if any target found a crash.
#
#   scripts/fuzz.sh [seconds per target]     (or FUZZ_SECONDS; default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-${FUZZ_SECONDS:-60}}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds per target]" >&2; exit 2; }

# The target and its largest useful input: nothing past its record is read
# from a record file (a shorter input is padded with zeros), while a picture
# may be larger.
targets=(
    fuzz_plan_record:4100
    fuzz_font_record:76
    fuzz_history_records:403
    fuzz_short_string:1024
    fuzz_run_counter:256
    fuzz_jpeg:65536
)

scripts/install-dependencies.sh
scripts/install-packages.sh clang libclang-rt-14-dev

cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]%%:*}"

runs=build-fuzz/fuzz-runs
found=0
summary=()
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    run=$runs/$target
    rm -rf "$run"
    mkdir -p "$run/findings"
    cp -r "fuzz/corpus/$target" "$run/corpus"
    echo "== $target: ${seconds}s"
    # A crash makes the fuzzer stop with a non-zero status; its input is
    # left in findings/, which is what is counted below.
    "build-fuzz/fuzz/$target" "$run/corpus" -max_total_time="$seconds" -max_len="${entry##*:}" \
        -timeout=30 -print_final_stats=1 -artifact_prefix="$run/findings/" >"$run/log" 2>&1 || true
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -n 1)
    findings=$(find "$run/findings" -type f | sort)
    if [ -n "$findings" ]; then
        found=1
        result="FOUND: $(echo "$findings" | tr '\n' ' ')(log: $run/log)"
        grep -m 1 -E '^==[0-9]+==ERROR|^SUMMARY|runtime error|deadly signal' "$run/log" || true
    else
        result="nothing found"
    fi
    summary+=("$(printf '%-22s %5ss %12s executions  %s' "$target" "$seconds" "${executions:-?}" "$result")")
done

echo
printf '%s\n' "${summary[@]}"
exit "$found"
