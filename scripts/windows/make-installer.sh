#!/usr/bin/env bash
# Makes the Windows installer from the installed folder with NSIS, for the
# version that the build folder's tabulo-version names.
#   scripts/windows/make-installer.sh BUILD-FOLDER INSTALLED-FOLDER SETUP.exe
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
version="$(<"$1/tabulo-version")"
stage="$(realpath "$2")"
setup="$(realpath -m "$3")"

# The uninstaller removes what was installed and nothing else: each file,
# then each folder, deepest first.
files="$(mktemp --suffix=.nsh)"
trap 'rm -f "$files"' EXIT
(
    cd "$stage"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$files"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$here/../../packaging/icons/tabulo.ico" -DOUTFILE="$setup" \
    "$here/../../packaging/windows/tabulo.nsi"
echo "$setup"
