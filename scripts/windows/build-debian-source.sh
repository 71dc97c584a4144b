#!/usr/bin/env bash
# Cross-builds a CMake project from Debian's own source package for 64-bit
# Windows, once, into the cache, and prints the installed prefix.
#   scripts/windows/build-debian-source.sh CACHE PACKAGE [CMAKE-OPTION...]
# The prefix is named after the source version, the options and the
# toolchain, so a new Debian version or other options build a new one beside
# the old, and a run that stopped half-way starts that build again.
set -euo pipefail
cache="$1"
package="$2"
shift 2
options=("$@")
toolchain="$(cd "$(dirname "$0")/../../cmake" && pwd)/mingw-w64-x86_64.cmake"

version="$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -V | tail -1)"
key="$(printf '%s\n' "$version" "${options[@]}" "$(cat "$toolchain")" | sha256sum | cut -c1-8)"
prefix="$cache/$package-${version//[:+~]/_}-$key"
if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

echo "Building $package $version for Windows into $prefix (once)" >&2
work="$cache/work/$package-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source -qq "$package=$version" >&2)
source_dir="$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)"

cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
