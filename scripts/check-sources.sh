#!/usr/bin/env bash
# Checks the sources without building them:
#   - every C++ file is laid out as .clang-format says (clang-format 14, as
#     Debian 12 has it);
#   - the layers keep to their own: src/core includes nothing of Qt Widgets or
#     Print Support and nothing of windows/, cli/ or app/; src/windows includes
#     nothing of cli/ or app/ and opens no file itself, since files are opened
#     only by the core; src/cli includes nothing of windows/ or app/; src/app
#     holds main.cpp and CMakeLists.txt alone.
# Prints each fault with its file (and line) and exits non-zero if any.
#   scripts/check-sources.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-format qt6-base-dev

# The files: those git knows of, new ones not added yet included; without a
# usable git, what is on disk. A file deleted but not yet committed is left out.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t listed < <(git ls-files --cached --others --exclude-standard | sort -u)
else
    mapfile -t listed < <(find src tests bench fuzz -type f | sort)
fi
all_files=()
for file in "${listed[@]}"; do
    [ -f "$file" ] && all_files+=("$file")
done
cpp_files=()
for file in "${all_files[@]}"; do
    case $file in
    *.cpp | *.h | *.h.in) cpp_files+=("$file") ;;
    esac
done

[ ${#cpp_files[@]} -gt 0 ] || { echo "no C++ files found" >&2; exit 2; }

faults=0
fault() {
    printf '%s\n' "$*"
    faults=$((faults + 1))
}

# --- Layout ---------------------------------------------------------------

version=$(clang-format --version)
[[ $version =~ version\ 14\. ]] ||
    echo "warning: the layout is clang-format 14's, this is: $version" >&2

# .clang-format read first: a key that this clang-format does not know
# fails here rather than as a fault in every file.
clang-format --style=file --dump-config "${cpp_files[0]}" >/dev/null
# One run for all; each place not laid out is reported as FILE:LINE:COLUMN.
# (An unknown extension, .h.in, is taken for C++ too.)
status=0
output=$(clang-format --style=file --dry-run --Werror "${cpp_files[@]}" 2>&1) || status=$?
mapfile -t unformatted < <(
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted .*/\1/p' <<<"$output" | sort -u
)
if [ "$status" -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
    printf 'clang-format failed:\n%s\n' "$output" >&2
    exit 2
fi
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not laid out as .clang-format says (clang-format -i FILE... lays them out):"
    for file in "${unformatted[@]}"; do
        fault "  $file"
    done
fi

# --- Layers ---------------------------------------------------------------

# The Qt Widgets and Print Support headers are the names Qt installs for
# them, less the few that QtGui or QtCore also has (qaction.h, qshortcut.h,
# ...), which resolve to those.
qt_include=$(find /usr/include -mindepth 2 -maxdepth 2 -type d -name qt6 -print -quit)
if [ -z "$qt_include" ] || [ ! -d "$qt_include/QtWidgets" ] || [ ! -d "$qt_include/QtPrintSupport" ]; then
    echo "Qt's headers (qt6-base-dev) not found under /usr/include" >&2
    exit 2
fi
widget_headers=$(mktemp)
trap 'rm -f "$widget_headers"' EXIT
for header in "$qt_include"/QtWidgets/* "$qt_include"/QtPrintSupport/*; do
    name=${header##*/}
    [ -e "$qt_include/QtGui/$name" ] || [ -e "$qt_include/QtCore/$name" ] || echo "$name"
done >"$widget_headers"

# Each #include of src/ as FILE:LINE:TEXT, judged by the layer it is in.
layer_files=()
for file in "${cpp_files[@]}"; do
    [[ $file == src/* ]] && layer_files+=("$file")
done
include_faults=$(
    if [ ${#layer_files[@]} -gt 0 ]; then
        grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${layer_files[@]}" || true
    fi | awk -v widget_headers="$widget_headers" '
        BEGIN { while ((getline name < widget_headers) > 0) widgets[name] = 1 }
        {
            split($0, part, ":")
            file = part[1]
            line = part[2]
            header = substr($0, length(file) + length(line) + 3)
            sub(/^[ \t]*#[ \t]*include[ \t]*/, "", header)
            closer = substr(header, 1, 1) == "<" ? ">" : "\""
            name = substr(header, 2)
            name = substr(name, 1, index(name, closer) - 1)
            header = substr(header, 1, length(name) + 2)
            # The project folder, for an include of the project itself.
            folder = name
            sub(/^(\.\.\/)*/, "", folder)
            folder = index(folder, "/") ? substr(folder, 1, index(folder, "/") - 1) : ""
            where = file ":" line ": "
            if (file ~ /^src\/core\//) {
                if (name ~ /^Qt(Widgets|PrintSupport)(\/|$)/ || (name in widgets))
                    print where "src/core includes " header ", a Qt Widgets or Print Support header: the core is built on Qt Gui alone"
                else if (folder ~ /^(windows|cli|app)$/)
                    print where "src/core includes " header ": the core includes nothing of the layers above it"
            } else if (file ~ /^src\/windows\//) {
                if (folder ~ /^(cli|app)$/)
                    print where "src/windows includes " header ": the windows include nothing of cli/ or app/"
            } else if (file ~ /^src\/cli\//) {
                if (folder ~ /^(windows|app)$/)
                    print where "src/cli includes " header ": the command line includes nothing of windows/ or app/"
            }
        }'
)
if [ -n "$include_faults" ]; then
    while IFS= read -r line; do
        fault "$line"
    done <<<"$include_faults"
fi

# The code alone, comments and string literals blanked and lines kept where
# they are, so that a name in a comment or a message is no use of it.
code_of() {
    perl -0777 -pe 's{//[^\n]*|/\*.*?\*/|\x22(?:\\.|[^\x22\\\n])*\x22|\x27(?:\\.|[^\x27\\\n])*\x27}{$& =~ tr/\n//cdr}gse' "$1"
}
# What opens or names a file: the windows leave that to the core. Turning a
# path's separators into the platform's, to show it, touches no file.
file_access='\b(QFile|QSaveFile|QFileInfo|QDir|QDirIterator|fopen|CzytajPlan|ZapiszPlan|readSchool|SciezkaPlanu)\b|\bstd::(i|o)?fstream\b|\brecordfile::'
for file in "${cpp_files[@]}"; do
    [[ $file == src/windows/* ]] || continue
    while IFS=: read -r line name; do
        fault "$file:$line: src/windows uses $name (files are opened only by the core): $(sed -n "${line}s/^[[:space:]]*//p" "$file")"
    done < <(code_of "$file" | sed -E 's/#include <QDir>//; s/QDir::(to|from)NativeSeparators//g' | grep -noE "$file_access" || true)
done

for file in "${all_files[@]}"; do
    case $file in
    src/app/main.cpp | src/app/CMakeLists.txt) ;;
    src/app/*) fault "$file: src/app holds main.cpp and CMakeLists.txt alone; the rest belongs to a layer" ;;
    esac
done

if [ "$faults" -gt 0 ]; then
    echo "check-sources: $faults fault(s)"
    exit 1
fi
echo "check-sources: ${#cpp_files[@]} C++ files laid out, layers kept"
