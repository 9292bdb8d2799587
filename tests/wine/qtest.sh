#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program built for Windows under wine, on Qt's offscreen
# platform: ctest's emulator for the Windows build (tools/windows.sh sets it
# as CMAKE_CROSSCOMPILING_EMULATOR), so that a test fails there as anywhere.
#
#   qtest.sh PROGRAM.exe [ARGUMENT...]
#
# Uses the wine prefix in WINEPREFIX, which the caller has made. The test's
# log is written to a file and printed from there: output that a Windows
# program writes to a pipe does not always come through wine. Wine hands a
# Windows program no QT_* variable of the caller's; WINEQT_* reaches it as
# QT_*.
set -u
[ $# -ge 1 ] || {
    echo "usage: qtest.sh PROGRAM.exe [ARGUMENT...]" >&2
    exit 2
}
[ -n "${WINEPREFIX:-}" ] || {
    echo "qtest.sh: no WINEPREFIX: tools/windows.sh makes one" >&2
    exit 2
}
program=$1
shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-qtest.XXXXXX")
# Paths as the program sees them: wine's drive Z: is /.
windows_path() { echo "Z:$1" | tr / '\\\\'; }
# The offscreen platform draws with the fonts of one folder: the ones the
# tests measure, and the tests' face for Chinese, Japanese and Korean
# (fonts-wqy-microhei), as on Linux; DejaVu Sans draws Arabic and Hebrew.
mkdir "$scratch/fonts"
ln -s /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$scratch/fonts/"
WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=$(windows_path "$scratch/fonts") \
    "${WINELOADER:-wine64}" "$program" -o "$(windows_path "$scratch/log"),txt" "$@" < /dev/null
status=$?
cat "$scratch/log"
rm -rf "$scratch"
exit "$status"
