#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the System Info lookup for Windows with mingw-w64 and tests it under wine, in a fresh
# wine prefix, against wine's own registry (arranged with its reg.exe) and real process starts.
#
#   tests/wine/run.sh <build-dir>
#
# Builds the CMake project in this folder into <build-dir>/wine, with the mingw-w64 toolchain file
# (cmake/mingw-w64-x86_64.cmake). Finds cmake, x86_64-w64-mingw32-g++ and wine64 on its own
# (wine64 also in wine's folder, where Debian keeps it); CMAKE, MINGW_CXX, WINE64 and WINESERVER
# override them. Needs no display and no input. Exits non-zero when anything fails.
set -euo pipefail
exec </dev/null

say() { echo "run.sh: $*"; }
die() {
    echo "run.sh: FAILED: $*" >&2
    exit 1
}

if [ $# -ne 1 ]; then
    echo "usage: $0 <build-dir>" >&2
    exit 2
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$1/wine"
out=$(cd "$1/wine" && pwd)

. "$here/prefix.sh"

cmake=${CMAKE:-$(command -v cmake || true)}
[ -n "$cmake" ] || die "cmake not found"
cxx=${MINGW_CXX:-$(command -v x86_64-w64-mingw32-g++ || true)}
[ -n "$cxx" ] || die "x86_64-w64-mingw32-g++ not found"
wine_find || die "wine64 or wineserver not found"
say "compiler $cxx, wine $wine64, wineserver $wineserver"

# A prefix of our own, without a display, without prompts to install Mono or Gecko.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-wine.XXXXXX")
unset DISPLAY WAYLAND_DISPLAY

cleanup() {
    local status=$?
    say "stopping this prefix's wineserver and removing $prefix"
    if [ -n "${boot:-}" ] && kill -0 "$boot" 2>/dev/null; then
        kill "$boot" 2>/dev/null || true
    fi
    wine_stop
    if [ -n "${boot:-}" ]; then
        wait "$boot" 2>/dev/null || true
    fi
    rm -rf "$prefix"
    say "finished after ${SECONDS}s"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

say "starting a persistent wineserver for $prefix"
wine_prefix "$prefix"
say "initialising wine prefix $prefix (log: $out/wineboot.log)"
wine_boot "$out/wineboot.log" &
boot=$!

# One compile job: this runs beside other builds and tests, and wineboot takes longer anyway.
say "building sysinfo_wine_test.exe and markme.exe in $out (log: $out/build.log)"
if ! { "$cmake" -S "$here" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CXX_COMPILER="$cxx" && "$cmake" --build "$out" --parallel 1; } >"$out/build.log" 2>&1; then
    cat "$out/build.log" >&2
    die "the Windows build failed"
fi

wait "$boot" || die "wineboot failed, see $out/wineboot.log"

# Programs that leave a mark when started. The decoys are what a command line split at its
# blanks would start instead of the programs in "Program Files".
drive_c=$prefix/drive_c
place_marker() {
    say "placing a marker as C:\\${1//\//\\}"
    mkdir -p "$(dirname "$drive_c/$1")"
    cp "$out/markme.exe" "$drive_c/$1"
}
place_marker "Program Files/Numbrel Marker/markme.exe"
place_marker "Program Files/Numbrel Tools/MSINFO32.EXE"
place_marker "Program.exe"
place_marker "Program Files/Numbrel.exe"
say "making C:\\Program Files\\Numbrel Empty\\MSINFO32.EXE a folder"
mkdir -p "$drive_c/Program Files/Numbrel Empty/MSINFO32.EXE"

marks_windows='C:\numbrel marks'
marks=$drive_c/numbrel\ marks

wine_reg() {
    if ! "$wine64" reg "$@" >"$out/reg.log" 2>&1; then
        cat "$out/reg.log" >&2
        return 1
    fi
}

# reg_set <key> <value> <type> [<data>]: without data the value is empty.
reg_set() {
    local shown=${4-}
    if [ ${#shown} -gt 40 ]; then
        shown="${shown:0:10}... (${#shown} characters)"
    fi
    if [ $# -ge 4 ]; then
        say "reg add \"$1\" /v $2 /t $3 /d \"$shown\""
        wine_reg add "$1" /v "$2" /t "$3" /d "$4" /f
    else
        say "reg add \"$1\" /v $2 /t $3 (no data)"
        wine_reg add "$1" /v "$2" /t "$3" /f
    fi
}

reg_drop() {
    if "$wine64" reg query "$1" >/dev/null 2>&1; then
        say "reg delete \"$1\""
        wine_reg delete "$1" /f
    else
        say "no key \"$1\""
    fi
}

failed=()
# phase <name> <arguments of sysinfo_wine_test>...
phase() {
    local name=$1
    shift
    rm -rf "$marks"
    mkdir -p "$marks"
    say "phase $name: sysinfo_wine_test.exe $*"
    if NUMBREL_MARK_DIR=$marks_windows "$wine64" "$out/sysinfo_wine_test.exe" "$@"; then
        say "phase $name passed"
    else
        say "phase $name FAILED"
        failed+=("$name")
    fi
}

msinfo='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
location='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
marker='C:\Program Files\Numbrel Marker\markme.exe'
tools='C:\Program Files\Numbrel Tools'

reg_drop "$msinfo"
reg_drop "$location"

# The first key wins, even when the second names a usable tool.
reg_set "$msinfo" PATH REG_SZ "$marker"
reg_set "$location" MSINFO REG_SZ "$tools"
phase first-value launch "$marker"

missing='C:\Program Files\Numbrel Marker\missing.exe'
reg_set "$msinfo" PATH REG_SZ "$missing"
phase first-value-not-startable unavailable "$missing"

reg_set "$msinfo" PATH REG_SZ ""
phase first-value-empty unavailable ""

reg_set "$msinfo" PATH REG_DWORD 42
phase first-value-number unavailable 42

reg_set "$msinfo" PATH REG_BINARY
phase first-value-of-size-0 unavailable

reg_drop "$msinfo"
phase second-value launch "$tools\\MSINFO32.EXE"

reg_set "$location" MSINFO REG_SZ 'C:\Program Files\Numbrel Empty'
phase second-value-without-tool unavailable

reg_drop "$location"
phase no-values unavailable

# The values sysinfo_wine_test.cpp expects (valueCases).
values='HKLM\SOFTWARE\Numbrel Wine Test'
reg_drop "$values"
reg_set "$values" Text REG_SZ 'C:\Some Folder\tool.exe'
reg_set "$values" Empty REG_SZ ""
reg_set "$values" Number REG_DWORD 42
reg_set "$values" HighBit REG_DWORD 0x80000000
reg_set "$values" Largest REG_DWORD 4294967295
reg_set "$values" Expand REG_EXPAND_SZ '%SystemRoot%\x.exe'
reg_set "$values" Binary REG_BINARY 010203
reg_set "$values" Fits REG_SZ "$(printf '%1023s' '' | tr ' ' x)"
reg_set "$values" TooLong REG_SZ "$(printf '%1024s' '' | tr ' ' x)"
reg_set "$values" Nothing REG_BINARY
phase values values 'SOFTWARE\Numbrel Wine Test'

if [ ${#failed[@]} -gt 0 ]; then
    die "phases failed: ${failed[*]}"
fi
say "all phases passed"
