#!/usr/bin/env bash
# The Windows leg: the program cross-built with MinGW-w64 into build-windows/,
# packaged (a ZIP and an NSIS installer) and tested under Wine.
#   scripts/windows.sh [deps|build|package|test|all]     (default: all)
# Each step does the ones before it. The prebuilt dependencies (Qt, zint,
# GoogleTest, the MinGW runtime) come from VISTREL_WINDOWS_DEPS, a folder or
# the tarball, else from ../shared/windows/vistrel-windows-deps.tar.xz; a
# tarball is unpacked once into a cache folder. Qt is never built here.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL bound the jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
step="${1:-all}"

fail() {
  echo "windows.sh: $*" >&2
  exit 1
}

# What the Windows leg needs beyond the Linux build, installed when missing:
# the cross compiler (posix threads, as the prebuilt Qt), the host's moc, rcc
# and uic of the same Qt and its Spanish translations, NSIS for the installer,
# Wine to run the tests and fonts for them to draw with, Xvfb, xdotool and
# ImageMagick's import to start, drive and photograph the installed program on
# a virtual display.
packages=(
  cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev-tools qt6-translations-l10n
  nsis wine wine64 fonts-dejavu-core xvfb xdotool imagemagick xz-utils
)

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  if ! { "${sudo_cmd[@]}" apt-get update -qq && "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    fail "could not install ${missing[*]}: install the Debian packages ${missing[*]} and run again"
  fi
}

need() {
  command -v "$1" >/dev/null || fail "$1 not found: install the Debian package $2"
}

# The folder of the prebuilt dependencies, unpacked into the cache once.
deps_folder() {
  local given="${VISTREL_WINDOWS_DEPS:-$root/../shared/windows/vistrel-windows-deps.tar.xz}"
  if [ -d "$given" ]; then
    [ -f "$given/mingw.cmake" ] || fail "$given holds no mingw.cmake: not the Windows dependencies"
    (cd "$given" && pwd)
    return
  fi
  [ -f "$given" ] || fail "no Windows dependencies at $given: set VISTREL_WINDOWS_DEPS to their folder or tarball"
  local sum cache
  sum="$(sha256sum "$given" | cut -c1-16)"
  cache="${VISTREL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vistrel}/windows-deps-$sum"
  if [ ! -f "$cache/mingw.cmake" ]; then
    echo "Unpacking the Windows dependencies into $cache" >&2
    mkdir -p "$(dirname "$cache")"
    local part
    part="$(mktemp -d "$cache.part.XXXXXX")"
    tar xJf "$given" -C "$part" || { rm -rf "$part"; fail "could not unpack $given"; }
    [ -f "$part/mingw.cmake" ] || { rm -rf "$part"; fail "$given holds no mingw.cmake: not the Windows dependencies"; }
    rm -rf "$cache"
    mv "$part" "$cache"
  fi
  echo "$cache"
}

do_build() {
  local deps="$1" launcher=()
  need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
  need /usr/lib/qt6/libexec/moc qt6-base-dev-tools
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # A build folder made with other dependencies is configured afresh: CMake
  # keeps the first toolchain file it was given.
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_TOOLCHAIN_FILE:[A-Z]*=$deps/mingw.cmake\$" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  # Release at -O2 without debug information, as the Linux build.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$deps/mingw.cmake" -DVISTREL_WINDOWS_DEPS="$deps" -DVISTREL_BENCH=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine || echo wine)" "${launcher[@]}" >/dev/null
  cmake --build "$build"
}

do_package() {
  need makensis nsis
  rm -f "$build"/Vistrel-*-win64.zip "$build"/Vistrel-*-setup.exe
  (cd "$build" && cpack -G "ZIP;NSIS" >/dev/null) || fail "cpack could not make the package"
  zip=("$build"/Vistrel-*-win64.zip)
  setup=("$build"/Vistrel-*-setup.exe)
  [ -s "${zip[0]}" ] && [ -s "${setup[0]}" ] || fail "the package is incomplete"
  echo "Package: ${zip[0]##*/}, ${setup[0]##*/}"
}

case "$step" in
  deps|build|package|test|all) ;;
  *) fail "usage: scripts/windows.sh [deps|build|package|test|all]" ;;
esac
install_missing
need xz xz-utils
deps="$(deps_folder)"
echo "Windows dependencies: $deps"
[ "$step" = deps ] && exit 0
do_build "$deps"
[ "$step" = build ] && exit 0
do_package
[ "$step" = package ] && exit 0
exec "$root/scripts/windows-test.sh" "$deps" "${setup[0]}"
