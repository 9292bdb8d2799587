#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows on Windows' own platform, under wine, in one of the
# apps' modes and at one scaling, both set in the wine prefix's registry as
# Windows keeps them: the windows follow the mode and every answer reaches
# UI Automation (systemlook_test), every text is readable (the contrast
# suite, with the platform's palette) and none is cut (the text-size suite).
# Run by tools/windows.sh, in a private session with an X server
# (tools/session.sh --x), with the prefix's variables set (prefix.sh).
#
#   systemlook.sh BUILD light|dark DOTS-PER-INCH
set -u
[ $# -eq 3 ] || {
    echo "usage: systemlook.sh BUILD light|dark DOTS-PER-INCH" >&2
    exit 2
}
build=$1
mode=$2
dpi=$3
case $mode in
light) light=1 ;;
dark) light=0 ;;
*)
    echo "systemlook.sh: no mode $mode" >&2
    exit 2
    ;;
esac
[ -n "${WINEPREFIX:-}" ] && [ -n "${WINELOADER:-}" ] || {
    echo "systemlook.sh: no WINEPREFIX or WINELOADER: tools/windows.sh sets them" >&2
    exit 2
}

# Windows reads both as a program starts; wine its scaling as it starts too.
# No window manager runs on the private X server: wine would wait two
# seconds for one each time it hides a window it leaves to one (for the
# WM_STATE property a window manager sets), some fifteen seconds a suite.
# Wine frames the windows itself instead, as Windows does.
"$WINESERVER" -k > /dev/null 2>&1
"$WINELOADER" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    /v AppsUseLightTheme /t REG_DWORD /d "$light" /f > /dev/null 2>&1 &&
    "$WINELOADER" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" \
        /f > /dev/null 2>&1 &&
    "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N \
        /f > /dev/null 2>&1 || {
    echo "systemlook.sh: the registry could not be set" >&2
    exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-systemlook.XXXXXX")
windows_path() { echo "Z:$1" | tr / '\\\\'; }
failed=0
# run NAME PROGRAM [TEST FUNCTION...]: one suite, on the platform the game
# chooses for itself; its log printed.
run() {
    name=$1
    program=$2
    shift 2
    NUMBREL_APPS_MODE=$mode NUMBREL_DPI=$dpi "$WINELOADER" "$program" -o "$(windows_path "$scratch/$name"),txt" \
        "$@" < /dev/null > /dev/null 2>&1
    status=$?
    cat "$scratch/$name" 2> /dev/null || echo "systemlook.sh: $name wrote no log"
    [ "$status" -eq 0 ] || failed=1
}
echo "== $mode mode, $dpi dots per inch"
run systemlook "$build/systemlook_test.exe"
run contrast "$build/contrast_test.exe" \
    "everyTextIsReadable:main, platform" "everyTextIsReadable:main, playing, platform" \
    "everyTextIsReadable:dialog, platform" "everyTextIsReadable:about, platform" \
    "everyTextIsReadable:splash, platform" "everyTextIsReadable:message, platform"
# German, whose texts are the longest.
run textsize "$build/textsize_test.exe" "everyTextFits:Liberation Sans 8 pt, de"
"$WINESERVER" -k > /dev/null 2>&1
rm -rf "$scratch"
exit "$failed"
