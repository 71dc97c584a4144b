#!/usr/bin/env bash
# Builds the Debian package in build-package/ and checks what it holds: the
# program, its modules, the launcher, the desktop entry, the metainfo,
# the icons and the dependencies, and runs the desktop entry and the metainfo
# through their validators. Prints a line per check and exits non-zero if any fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
scripts/install-packages.sh dpkg-dev appstream desktop-file-utils

# A build of its own, so that a package never picks up a sanitizer build.
cmake --preset package >/dev/null
cmake --build --preset package --target tabulo tabulo-plan
rm -f build-package/tabulo_*.deb
(cd build-package && cpack >/dev/null)
deb=$(ls build-package/tabulo_*.deb)
echo "package: $deb"

id=org.example.tabulo
contents=$(dpkg-deb -c "$deb")
info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
version=$(dpkg-deb -f "$deb" Version)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

passed=0
failed=0
check() {
    local name=$1
    shift
    local output
    if output=$("$@" 2>&1); then
        echo "ok    $name"
        passed=$((passed + 1))
    else
        echo "FAIL  $name"
        failed=$((failed + 1))
    fi
    [ -z "$output" ] || printf '%s\n' "$output" | sed 's/^/      /'
}

# listed PATH [MODE]: the package lists PATH as a file, with MODE if given.
listed() {
    printf '%s\n' "$contents" | awk -v path="./$1" -v mode="${2:-}" '
        $6 == path && $1 ~ /^-/ && (mode == "" || $1 == mode) { found = 1 }
        END { exit !found }'
}

# png_size FILE: the width and height in a PNG's header, as WxH.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print ($3 * 256 + $4) "x" ($7 * 256 + $8) }'
}

depends_on() {
    printf '%s\n' "$depends" | tr ',' '\n' | grep -Eq "^ *($1)( |\$)"
}

check "program usr/bin/tabulo is executable" listed usr/bin/tabulo -rwxr-xr-x
check "launcher usr/bin/tabulo-launcher is executable" listed usr/bin/tabulo-launcher -rwxr-xr-x
check "command line usr/bin/tabulo-plan is executable" listed usr/bin/tabulo-plan -rwxr-xr-x
# Where the program looks for the modules it loads when first needed.
for module in tabulo_print tabulo_jpeg; do
    check "module usr/lib/tabulo/$module.so" listed "usr/lib/tabulo/$module.so"
done
check "desktop entry" listed "usr/share/applications/$id.desktop"
check "metainfo" listed "usr/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    check "icon ${size}x${size}" listed "$icon"
    check "icon ${size}x${size} is ${size}x${size}" test "$(png_size "$unpacked/$icon")" = "${size}x${size}"
done
check "scalable icon" listed "usr/share/icons/hicolor/scalable/apps/$id.svg"

check "package name is tabulo" grep -q '^ Package: tabulo$' <<<"$info"
echo "      Depends: $depends"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 'libjpeg[0-9a-z.-]*'; do
    check "depends on $library" depends_on "$library"
done
for package in fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    check "depends on $package" depends_on "$package"
done

desktop=$unpacked/usr/share/applications/$id.desktop
metainfo=$unpacked/usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate" desktop-file-validate "$desktop"
check "desktop entry starts tabulo-launcher" grep -q '^Exec=tabulo-launcher$' "$desktop"
check "desktop entry names the icon $id" grep -q "^Icon=$id\$" "$desktop"
check "appstreamcli validate" appstreamcli validate --no-net --pedantic --strict "$metainfo"
check "metainfo's newest release is $version" \
    grep -q "<release version=\"$version\"" <(grep -m1 '<release ' "$metainfo")

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
