#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The game for 64-bit Windows, built here with mingw-w64 and tested under
# wine: the test command's Windows stage, and the way to make the setup
# program from Linux.
#
#   tools/windows.sh [BUILD]          builds, tests and packs, in BUILD
#                                     (build-windows)
#   tools/windows.sh --package BUILD  builds and packs only
#   tools/windows.sh --qt             builds Qt for Windows only, where the
#                                     Windows build is made (step 1)
#
# 1. Qt for Windows, built once per machine and kept (tools/qt-windows.sh).
# 2. The game and its offscreen test suites, one static .exe each.
# 3. The suites under wine, through ctest, in a wine prefix of their own;
#    then on Windows' own platform in the apps' light and dark modes and in
#    Windows' classic look, at 100 to 200 %, and every language at 125 % in
#    both modes (tests/wine/systemlook.sh).
# 4. The setup program and the zip (cmake/install-windows.cmake):
#    BUILD/numbrel-<version>-win64-setup.exe and BUILD/numbrel-<version>-win64.zip,
#    with their SHA-256 sums beside them in BUILD/SHA256SUMS (sha256sum's
#    format); the sums checked with sha256sum -c, the program's manifest,
#    icon and version record read back, and the setup's manifest and icon
#    (tests/windows_resources.sh). The programs are signed where
#    NUMBREL_SIGN_CERTIFICATE and NUMBREL_SIGN_KEY name a certificate and its
#    key (tools/sign-windows.sh); the tests sign with a throwaway certificate
#    of their own and check the signatures.
# 5. The program, the zip and the setup program built again in another
#    folder, without the compiler cache: they must be the same to the byte,
#    once any signatures are removed.
# 6. The same sources as an older version (one patch level lower), to
#    upgrade from.
# 7. The desktop test under wine (tests/wine/desktop_test.py): the setup
#    installed for the player alone and for everyone, over the older version
#    and while the game runs; --version into a file; a whole game played with
#    keys, System Info... in the About box, the settings in the registry, and
#    the uninstaller; the game started in Japanese and in Arabic, and the
#    setup program's pages in French. Its screenshots are kept in
#    BUILD/desktop-shots.
# The files' times are those of the last commit, or SOURCE_DATE_EPOCH, and
# so is the signatures' signing time.
set -eu
cd "$(dirname "$0")/.."
say() { echo "windows.sh: $*"; }
source=$PWD
mode=${1:-}
case $mode in
--package | --qt) shift ;;
esac
build=${1:-build-windows}

# The Windows build is made and tested on Debian 12, whose Qt is built for
# Windows. On Debian 13 (where the test command's Debian 13 stage runs it
# too) the stage says so and ends: the program for Windows would be the
# same, for an hour more of processor time.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$codename" != bookworm ] && [ -z "${NUMBREL_WINDOWS_ANYWHERE:-}" ]; then
    say "skipped on Debian '$codename': the Windows build is made on Debian 12 (bookworm)"
    exit 0
fi
if [ "$mode" = --qt ]; then
    qt=$(sh tools/qt-windows.sh)
    say "Qt for Windows: $qt"
    exit 0
fi
mkdir -p "$build"
build=$(cd "$build" && pwd)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) ||
        { echo "windows.sh: no commit to date the files by; set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH

# The builds yield to whatever runs beside them: the test command's desktop
# tests watch the clock.
qt=$(nice -n 10 sh tools/qt-windows.sh)
say "Qt for Windows: $qt"

# configure SOURCE FOLDER [OPTION...]: the Windows build of SOURCE in FOLDER.
# Qt's toolchain file finds the Windows Qt and the host's Qt tools; it hands
# over to the project's mingw-w64 one, with the compiler that has POSIX
# threads, as Qt's.
configure() {
    from=$1
    folder=$2
    shift 2
    cmake -S "$from" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
        -DNUMBREL_TOOLS=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="sh;$source/tests/wine/qtest.sh" "$@"
}

launcher=""
if command -v ccache > /dev/null; then
    launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
say "building the game and its tests in $build"
configure "$source" "$build" $launcher > "$build/configure.log" 2>&1 || {
    cat "$build/configure.log"
    exit 1
}
nice -n 10 cmake --build "$build" --parallel "$(nproc)"

if [ "$mode" != --package ]; then
    # The tests sign with a certificate of their own, made for the run.
    certificate=$build/test-signing
    rm -rf "$certificate"
    mkdir -p "$certificate"
    openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Numbrel test signing" \
        -keyout "$certificate/key.pem" -out "$certificate/certificate.pem" 2> /dev/null
    export NUMBREL_SIGN_CERTIFICATE="$certificate/certificate.pem"
    export NUMBREL_SIGN_KEY="$certificate/key.pem"
    unset NUMBREL_SIGN_PASSWORD_FILE NUMBREL_SIGN_TIMESTAMP_URL
fi

pack() { # FOLDER
    (cd "$1" && cpack > cpack.log 2>&1) || {
        cat "$1/cpack.log"
        return 1
    }
}
say "packing"
pack "$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/numbrel-$version-win64-setup.exe
zip=$build/numbrel-$version-win64.zip
[ -f "$setup" ] && [ -f "$zip" ] || {
    echo "windows.sh: cpack made no $setup or $zip" >&2
    exit 1
}
# The sums of the two, to check a download by: sha256sum -c SHA256SUMS.
sums() { # FOLDER
    (cd "$1" && sha256sum "$(basename "$setup")" "$(basename "$zip")" > SHA256SUMS)
}
sums "$build"
say "made $setup, $zip and their SHA256SUMS"
if [ "$mode" = --package ]; then
    exit 0
fi
(cd "$build" && sha256sum -c SHA256SUMS)
sh tests/windows_resources.sh --exe "$build/numbrel.exe" "$build/resources-check"
sh tests/windows_resources.sh --setup "$setup" "$build/resources-check/setup"

# Signed where a certificate is given, and left alone where none is.
signed() { # FILE
    osslsigncode verify -CAfile "$NUMBREL_SIGN_CERTIFICATE" -in "$1" > "$build/verify.log" 2>&1 || {
        cat "$build/verify.log"
        echo "windows.sh: $1 is not signed with the test certificate" >&2
        return 1
    }
}
rm -rf "$build/unpacked"
mkdir -p "$build/unpacked"
(cd "$build/unpacked" && python3 -m zipfile -e "$zip" .)
packed=$(find "$build/unpacked" -name numbrel.exe)
signed "$setup"
signed "$packed"
say "the setup program and the program in the zip are signed"
cp "$build/numbrel.exe" "$build/unpacked/unsigned.exe"
NUMBREL_SIGN_CERTIFICATE="" NUMBREL_SIGN_KEY="" sh tools/sign-windows.sh "$build/unpacked/unsigned.exe" \
    Numbrel https://example.org
cmp -s "$build/numbrel.exe" "$build/unpacked/unsigned.exe" || {
    echo "windows.sh: without a certificate, tools/sign-windows.sh changed the program" >&2
    exit 1
}
say "without a certificate, nothing is signed"

# From here on wine runs, in a prefix of its own.
. tests/wine/prefix.sh
wine_find || {
    echo "windows.sh: wine64 not found (package wine64)" >&2
    exit 1
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-windows.XXXXXX")
cleanup() {
    # The prefix was made in the subshell below; its wineserver is stopped
    # here, or it would outlive the stage.
    WINEPREFIX=$scratch/prefix wine_stop
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
(
    unset DISPLAY WAYLAND_DISPLAY
    wine_prefix "$scratch/prefix"
    say "a wine prefix for the tests: $WINEPREFIX"
    wine_boot "$build/wineboot.log" || {
        cat "$build/wineboot.log"
        exit 1
    }
    ctest --test-dir "$build" --output-on-failure --no-tests=error
    wine_stop
)

# The game on Windows' own platform, on a private X server, in the apps'
# light and dark modes and in the classic look, without Windows' visual
# styles, at 100, 125, 150 and 200 % (tests/wine/systemlook.sh); at 125 %,
# the scaling most laptops come with, every language in both modes.
say "on Windows' own platform: light, dark and classic, at 100 to 200 %"
(
    unset DISPLAY WAYLAND_DISPLAY
    wine_prefix "$scratch/prefix"
    for row in "light 96" "light 120 every-language" "dark 120 every-language" "classic 120" \
        "light 144" "dark 192"; do
        # shellcheck disable=SC2086 # the row's words
        sh tools/session.sh --x -- sh tests/wine/systemlook.sh "$build" $row || exit 1
    done
)

say "building the same files again, in another folder and without the compiler cache"
again=$build/again
rm -rf "$again"
configure "$source" "$again" > "$build/again-configure.log" 2>&1 || {
    cat "$build/again-configure.log"
    exit 1
}
nice -n 10 cmake --build "$again" --parallel "$(nproc)" --target numbrel_app > "$build/again-build.log" 2>&1 || {
    cat "$build/again-build.log"
    exit 1
}
pack "$again"
sums "$again"
# Signatures made with a time-stamping server differ from one signing to the
# next: the programs are compared without them.
unsigned() { # FILE COPY
    if osslsigncode remove-signature -in "$1" -out "$2" > /dev/null 2>&1; then
        return 0
    fi
    cp "$1" "$2"
}
same=true
for file in numbrel.exe "numbrel-$version-win64.zip" "numbrel-$version-win64-setup.exe" SHA256SUMS; do
    if cmp -s "$build/$file" "$again/$file"; then
        say "$file: the same to the byte"
        continue
    fi
    case $file in
    *.exe)
        unsigned "$build/$file" "$build/unpacked/first.exe"
        unsigned "$again/$file" "$build/unpacked/again.exe"
        if cmp -s "$build/unpacked/first.exe" "$build/unpacked/again.exe"; then
            say "$file: the same to the byte once the signatures are removed"
            continue
        fi
        ;;
    esac
    say "$file DIFFERS between the two builds"
    same=false
done
$same || exit 1

# The same sources, one version lower, for the desktop test to upgrade from.
older_version=$(echo "$version" | awk -F. '
    $3 > 0 { print $1 "." $2 "." $3 - 1; next }
    $2 > 0 { print $1 "." $2 - 1 ".99"; next }
    { print $1 - 1 ".99.99" }')
# Its build folder lies in its source as this one does in the source, so that
# the compiler cache, which sees paths from there, serves all that the
# version does not change.
older=$build/older
older_build=$older/$(basename "$build")
say "building the same sources as version $older_version, in $older_build"
rm -rf "$older"
mkdir -p "$older"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$older"
sed -i "s/^project(Numbrel VERSION $version /project(Numbrel VERSION $older_version /" \
    "$older/CMakeLists.txt"
sed -i "0,/^## $version (/s//## $older_version (/" "$older/NEWS.md"
configure "$older" "$older_build" $launcher > "$build/older-configure.log" 2>&1 || {
    cat "$build/older-configure.log"
    exit 1
}
nice -n 10 cmake --build "$older_build" --parallel "$(nproc)" --target numbrel_app \
    > "$build/older-build.log" 2>&1 || {
    cat "$build/older-build.log"
    exit 1
}
pack "$older_build"
older_setup=$older_build/numbrel-$older_version-win64-setup.exe
[ -f "$older_setup" ] || {
    echo "windows.sh: cpack made no $older_setup" >&2
    exit 1
}

# The programs the desktop test runs beside the game (tests/wine): the
# stand-in for the system's information tool, and the clipboard's reader.
helpers=$build/wine-helpers
say "building the desktop test's helpers in $helpers"
{
    cmake -S tests/wine -B "$helpers" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix &&
        cmake --build "$helpers" --target markme clipboardtext
} > "$build/wine-helpers.log" 2>&1 || {
    cat "$build/wine-helpers.log"
    exit 1
}

shots=$build/desktop-shots
say "the desktop test under wine, its screenshots in $shots"
rm -rf "$shots"
mkdir -p "$shots"
NUMBREL_SIGNED_BY=$NUMBREL_SIGN_CERTIFICATE NUMBREL_DESKTOP_SHOTS=$shots \
    sh tools/session.sh --x -- /usr/bin/python3 tests/wine/desktop_test.py "$setup" "$wine64" \
    "$wineserver" "$helpers" "$older_setup"
