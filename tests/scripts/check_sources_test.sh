#!/usr/bin/env bash
# scripts/check-sources.sh on a copy of the sources: the copy as it is
# passes, and each way for a window to open a file, or for the core to reach
# Qt Widgets, added to it alone makes the check fail at its file and line.
#   tests/scripts/check_sources_test.sh
set -euo pipefail
repository=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# Not a repository: the check takes every file of the copy.
cp -R "$repository/src" "$repository/.clang-format" "$copy/"

check() {
    bash "$repository/scripts/check-sources.sh" "$copy" 2>&1
}

output=$(check) || {
    printf 'FAIL: the copy as it is fails the check:\n%s\n' "$output"
    exit 1
}
echo "PASS: the copy as it is"

failures=0
# expect_faults FILE LINE:WHAT...: FILE, new, written from standard input
# into the copy, fails the check with a fault at each FILE:LINE naming WHAT.
expect_faults() {
    local file=$1 expected status=0
    shift
    [ ! -e "$copy/$file" ] || { echo "$file is in the sources already" >&2; exit 2; }
    cat >"$copy/$file"
    output=$(check) || status=$?
    rm "$copy/$file"
    for expected in "$@"; do
        if [ "$status" -eq 1 ] && grep -F -- "$file:${expected%%:*}: " <<<"$output" | grep -qF -- "${expected#*:}"; then
            echo "PASS: $file:$expected"
        else
            printf 'FAIL: %s:%s not reported; the check exited %s with:\n%s\n' "$file" "$expected" "$status" "$output"
            failures=$((failures + 1))
        fi
    done
}

expect_faults src/windows/shared/width_memory.cpp '1:<QSettings>' '6:QSettings' <<'CODE'
#include <QSettings>

// The grid's width, kept for the next start.
void rememberGridWidth(int width)
{
    QSettings settings;
    settings.setValue(QStringLiteral("width"), width);
}
CODE

expect_faults src/windows/shared/scratch_file.cpp '1:<QTemporaryFile>' '5:QTemporaryFile' <<'CODE'
#include <QTemporaryFile>

bool writeScratch(const QByteArray &bytes)
{
    QTemporaryFile scratch;
    return scratch.open() && scratch.write(bytes) == bytes.size();
}
CODE

expect_faults src/windows/print/font_export.cpp '1:<fstream>' '5:std::ofstream' <<'CODE'
#include <fstream>

void exportFontName(const char *name)
{
    std::ofstream out("font.txt");
    out << name;
}
CODE

expect_faults src/windows/timetable/plan_save.cpp '1:"core/shared/record_file.h"' '5:using namespace recordfile' <<'CODE'
#include "core/shared/record_file.h"

void savePlanDirectly(const QString &path, const QByteArray &record)
{
    using namespace recordfile;
    write(path, record);
}
CODE

expect_faults src/core/print/page_widget.hpp '3:<QWidget>' <<'CODE'
#pragma once

#include <QWidget>

// A printed page as a widget shows it.
class PageWidget : public QWidget {
public:
    explicit PageWidget(QWidget *parent = nullptr);
};
CODE

[ "$failures" -eq 0 ]
