#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt for 64-bit Windows, built from Debian's own qt6-base source with
# mingw-w64, for the Windows build of the game (tools/windows.sh).
#
#   tools/qt-windows.sh        prints the folder Qt is installed in,
#                              building it first if it is not there yet
#
# The source is the one of the Qt this machine has (qt6-base-dev), fetched by
# apt, which checks it against the release's signed lists. The deb-src entry
# lives in an apt configuration of this script's own: the system's sources
# are not touched. Only what the game uses is built: Core, Gui, Widgets and
# Test, statically, with the Windows and offscreen platforms and Qt's bundled
# image, font and text libraries. Qt's tools (moc, rcc, uic) are the
# machine's own. Debian's source needs no patch for it:
# - Debian leaves out Wacom's wintab headers (for their licence), which only
#   the tablet support of the Windows platform includes: it is turned off,
#   as the game has no use for tablets;
# - Qt 6.4's DirectWrite font code is built only with Direct2D, which
#   therefore stays on, as by default.
#
# The result is kept in /var/cache/numbrel/qt-windows/<key>, for every clone
# on the machine. The key is made of the source's version, the compiler's
# and the configure line: a change to any of them builds Qt again. A lock
# keeps two builds from running at once. Building takes about an hour of
# processor time; the build folder is removed afterwards.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."
. tools/apt-mirror.sh

say() { echo "qt-windows.sh: $*" >&2; }
die() {
    say "FAILED: $*"
    exit 1
}

cache=${NUMBREL_QT_WINDOWS_CACHE:-/var/cache/numbrel/qt-windows}
[ -w /var/cache ] || [ -n "${NUMBREL_QT_WINDOWS_CACHE:-}" ] ||
    cache=$HOME/.cache/numbrel/qt-windows
mkdir -p "$cache"

# Qt 6 needs the compiler with POSIX threads; the default mingw-w64 one has
# Windows threads only.
cxx=x86_64-w64-mingw32-g++-posix
command -v "$cxx" > /dev/null || die "$cxx not found (package g++-mingw-w64-x86-64-posix)"
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev) ||
    die "qt6-base-dev is not installed: its Qt is the one built for Windows"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")

# The configure line, one option a line. The host's Qt tools stand in for
# the ones a Windows Qt would run. What the game has no use for is left
# out, to build in less time: the Direct2D platform (the game uses the
# Windows one; Direct2D itself stays, see above), the graphics view, and the
# widgets, dialogs and document formats it never shows.
configure_options="-release
-static
-prefix @PREFIX@
-qt-host-path /usr
-nomake examples
-nomake tests
-no-opengl
-no-vulkan
-no-dbus
-no-icu
-no-zstd
-no-pkg-config
-no-libjpeg
-no-gif
-qt-zlib
-qt-libpng
-qt-pcre
-qt-harfbuzz
-qt-freetype
-qt-doubleconversion
-no-feature-network
-no-feature-sql
-no-feature-xml
-no-feature-printsupport
-no-feature-concurrent
-no-feature-tabletevent
-no-feature-direct2d1_1
-no-feature-graphicsview
-no-feature-mdiarea
-no-feature-calendarwidget
-no-feature-datetimeedit
-no-feature-dockwidget
-no-feature-wizard
-no-feature-colordialog
-no-feature-fontdialog
-no-feature-filedialog
-no-feature-fontcombobox
-no-feature-columnview
-no-feature-undoview
-no-feature-lcdnumber
-no-feature-dial
-no-feature-keysequenceedit
-no-feature-datawidgetmapper
-no-feature-textodfwriter
-no-feature-textmarkdownreader
-no-feature-textmarkdownwriter
-no-feature-pdf
--
-DCMAKE_TOOLCHAIN_FILE=$here/../cmake/mingw-w64-x86_64.cmake
-DCMAKE_CXX_COMPILER=$cxx
-DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"

key=$({
    echo "$version"
    "$cxx" --version | head -n 1
    echo "$configure_options" | sed "s|$here/..|SOURCE|"
} | sha256sum | cut -c1-16)
prefix=$cache/$key

exec 9> "$cache/lock"
flock 9
if [ -f "$prefix/done" ]; then
    echo "$prefix"
    exit 0
fi

say "building Qt $version for Windows into $prefix (key $key)"
work=$cache/build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d" "$work/apt/archives/partial"
mirror=$(mirror_of "$codename")
case $mirror in
http://* | https://*) ;;
*) die "no http(s) mirror for $codename in apt's sources ('$mirror')" ;;
esac
echo "deb-src $mirror $codename main" > "$work/apt/sources.list"
apt_private() {
    apt-get -q -o Dir::Etc::SourceList="$work/apt/sources.list" \
        -o Dir::Etc::SourceParts="$work/apt/sources.list.d" \
        -o Dir::State::Lists="$work/apt/lists" \
        -o Dir::Cache::Archives="$work/apt/archives" \
        -o APT::Sandbox::User=root "$@"
}
say "fetching the source of qt6-base $version from $mirror"
apt_private update > "$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    die "apt-get update with the source list failed"
}
(cd "$work" && apt_private source "qt6-base=$version") >> "$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    die "apt-get source qt6-base=$version failed"
}
source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
[ -n "$source" ] || die "no source folder after apt-get source"

say "configuring (log: $work/configure.log)"
mkdir -p "$work/build"
# shellcheck disable=SC2046
(cd "$work/build" && "$source/configure" \
    $(echo "$configure_options" | sed "s|@PREFIX@|$prefix|")) > "$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    die "configure failed"
}
say "building with $(nproc) jobs (log: $work/build.log)"
cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 || {
    grep -B2 -A20 -m3 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2
    die "the build failed"
}
cmake --install "$work/build" > "$work/install.log" 2>&1 || {
    tail -n 40 "$work/install.log" >&2
    die "the install failed"
}
echo "$version" > "$prefix/done"
rm -rf "$work"
# Older builds go: their keys will not come back.
find "$cache" -mindepth 1 -maxdepth 1 -type d ! -name "$key" -exec rm -rf {} +
say "Qt for Windows is in $prefix"
echo "$prefix"
