#!/usr/bin/env bash
# The Windows release, made on this Debian machine and proven under Wine:
# installs what is missing; builds Qt and libjpeg for Windows from Debian's
# own source packages, once, into a cache; builds the programs and the tests
# with the "windows" preset; runs the tests under Wine; starts tabulo.exe
# under Wine and checks what it writes; exchanges plan files with the Linux
# build; makes the installer build-windows/tabulo-<version>-setup.exe, for
# the version that the build writes into build-windows/tabulo-version, and
# checks it under Wine.
#   bash scripts/windows.sh
# The cache is ${TABULO_WIN_CACHE:-~/.cache/tabulo-win}; the first run spends
# most of an hour building Qt there, later runs reuse it.
set -euo pipefail
cd "$(dirname "$0")/.."
cache="${TABULO_WIN_CACHE:-$HOME/.cache/tabulo-win}"
mkdir -p "$cache"
started=$SECONDS
step() { printf '\n== %s (at %d s)\n' "$*" $((SECONDS - started)); }

step "Tools from Debian"
scripts/windows/install.sh
scripts/install-dependencies.sh

step "Qt and libjpeg for Windows"
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    # No OpenGL: the program draws with the raster engine. Qt 6.4 leaves
    # dynamic GL on by itself, which then fails to build.
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    # Debian's tarball leaves out the tablet header this needs.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)
TABULO_WINDOWS_QT="$(scripts/windows/build-debian-source.sh "$cache" qt6-base "${qt_options[@]}")"
TABULO_WINDOWS_JPEG="$(scripts/windows/build-debian-source.sh "$cache" libjpeg-turbo \
    -DCMAKE_BUILD_TYPE=Release -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF)"
export TABULO_WINDOWS_QT TABULO_WINDOWS_JPEG
# Debian builds Qt's translations apart from Qt; the tests find Polish in Qt's
# prefix, as the installed program does in its own folder.
install -D -m 644 /usr/share/qt6/translations/qtbase_pl.qm "$TABULO_WINDOWS_QT/translations/qtbase_pl.qm"
# The tests' offscreen platform takes its fonts from Qt's own folder, not
# from Windows: the same free faces as on Linux.
install -D -m 644 -t "$TABULO_WINDOWS_QT/lib/fonts" \
    /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation/*.ttf

step "Wine"
export WINEPREFIX="$cache/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -e "$WINEPREFIX/system.reg" ] || wineboot -i
# Windows's dialog face. Qt's font dialog opens on the desktop's dialog font,
# "MS Shell Dlg", which Wine maps to Tahoma; without Tahoma the name is
# listed with no style at all, and Qt 6.4's dialog fails on it.
install -m 644 -t "$WINEPREFIX/drive_c/windows/Fonts" /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf

step "Windows build"
cmake --preset windows
cmake --build --preset windows
rm -rf build-windows/stage
cmake --install build-windows --prefix build-windows/stage

step "Tests under Wine"
# The tests of what the user sees run on Qt's Windows platform, which draws
# through Wine's X driver: a desktop of their own.
source scripts/windows/desktop.sh
desktop="$(mktemp -d)"
full_volume="$(mktemp -d)"
mounted=
trap 'stop_desktop; rm -rf "$desktop"; [ -z "$mounted" ] || umount "$full_volume"; rmdir "$full_volume"' EXIT
start_desktop "$desktop"
# Wine started once before the tests: the first program of a Wine session
# starts Wine's own services, and a test that comes first may wait on them.
wineserver -p || true # one may be running already
wine cmd /c exit
# A full disk for the record files' test, where this user may mount one.
if mount -t tmpfs -o size=8k tmpfs "$full_volume" 2>/dev/null; then
    mounted=1
    export TABULO_FULL_VOLUME="$full_volume"
fi
ctest --preset windows
stop_desktop
unset DISPLAY

step "tabulo.exe under Wine"
scripts/windows/check-start.sh build-windows/stage build-windows/tabulo-under-wine.png

step "Plan files between Windows and Linux"
cmake --preset default >/dev/null
cmake --build --preset default --target plan_saver tabulo-plan
scripts/windows/check-exchange.sh build build-windows

step "Installer"
setup="build-windows/tabulo-$(<build-windows/tabulo-version)-setup.exe"
scripts/windows/make-installer.sh build-windows build-windows/stage "$setup"
scripts/windows/check-installer.sh "$setup"

step "Done: $setup"
