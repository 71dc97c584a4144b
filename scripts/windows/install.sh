#!/usr/bin/env bash
# Installs what the Windows build needs from Debian: the MinGW-w64 cross
# compiler, Debian's own Qt for the build tools, Wine with its own faces to
# run the tests, NSIS for the installer, and the source lines that
# `apt-get source` needs.
set -euo pipefail
here="$(dirname "$0")"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# `apt-get source` needs a deb-src entry beside each deb entry, with the
# same archive and the same keyring.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -e "$list" ] || continue
        sed 's/^Types: deb$/Types: deb-src/' "$list" |
            "${as_root[@]}" tee "/etc/apt/sources.list.d/src-$(basename "$list")" >/dev/null
    done
    if [ -s /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${as_root[@]}" tee /etc/apt/sources.list.d/src-sources.list >/dev/null
    fi
    "${as_root[@]}" apt-get update -qq
fi

"$here/../install-packages.sh" \
    build-essential cmake ninja-build pkgconf dpkg-dev nasm \
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
    wine wine64 fonts-wine xvfb xdotool x11-utils openbox imagemagick \
    nsis fonts-dejavu-core python3
