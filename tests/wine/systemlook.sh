#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's windows on Windows' own platform, under wine, in one of its
# looks and at one scaling, both set in the wine prefix's registry as
# Windows keeps them: the windows follow the look and every answer reaches
# UI Automation (systemlook_test), every text is readable (the contrast
# suite, with the platform's palette) and none is cut (the text-size suite).
# Run by tools/windows.sh, in a private session with an X server
# (tools/session.sh --x), with the prefix's variables set (prefix.sh).
#
#   systemlook.sh BUILD light|dark|classic DOTS-PER-INCH
#
# light and dark are the apps' modes, drawn with Windows' visual styles, as
# Windows 10 and 11 draw them; classic is the light mode without the visual
# styles, as Windows draws with them turned off.
set -u
[ $# -eq 3 ] || {
    echo "usage: systemlook.sh BUILD light|dark|classic DOTS-PER-INCH" >&2
    exit 2
}
build=$1
look=$2
dpi=$3
case $look in
light) mode=light light=1 styles=1 ;;
dark) mode=dark light=0 styles=1 ;;
classic) mode=light light=1 styles=0 ;;
*)
    echo "systemlook.sh: no look $look" >&2
    exit 2
    ;;
esac
[ -n "${WINEPREFIX:-}" ] && [ -n "${WINELOADER:-}" ] || {
    echo "systemlook.sh: no WINEPREFIX or WINELOADER: tools/windows.sh sets them" >&2
    exit 2
}

# Windows reads the apps' mode and the visual styles as a program starts;
# wine its scaling as it starts too. Each is set here, in this session's
# wineserver, whatever another left in the prefix. (Every session has a
# TMPDIR of its own, where Debian's wine keeps its server's socket: this
# session sees no wineserver of another, and each reads the registry that
# the one before saved as it ended. A wineserver that had not yet saved its
# registry left wine's own settings, the visual styles among them, out of
# the next one's: the windows came up in the classic look.)
# No window manager runs on the private X server: wine would wait two
# seconds for one each time it hides a window it leaves to one (for the
# WM_STATE property a window manager sets), some fifteen seconds a suite.
# Wine frames the windows itself instead, as Windows does.
"$WINESERVER" -k > /dev/null 2>&1
reg_set() { # KEY NAME TYPE DATA
    "$WINELOADER" reg add "$1" /v "$2" /t "$3" /d "$4" /f > /dev/null 2>&1
}
reg_set 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    AppsUseLightTheme REG_DWORD "$light" &&
    reg_set 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
        ThemeActive REG_SZ "$styles" &&
    reg_set 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$dpi" &&
    reg_set 'HKCU\Software\Wine\X11 Driver' Managed REG_SZ N || {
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
echo "== $look look, $dpi dots per inch"
run systemlook "$build/systemlook_test.exe"
run contrast "$build/contrast_test.exe" \
    "everyTextIsReadable:main, platform" "everyTextIsReadable:main, playing, platform" \
    "everyTextIsReadable:dialog, platform" "everyTextIsReadable:about, platform" \
    "everyTextIsReadable:splash, platform" "everyTextIsReadable:message, platform"
# German, whose texts are the longest.
run textsize "$build/textsize_test.exe" "everyTextFits:Liberation Sans 8 pt, de"
# Ended, its registry saved, before the next session starts its own.
"$WINESERVER" -k > /dev/null 2>&1
"$WINESERVER" -w > /dev/null 2>&1
rm -rf "$scratch"
exit "$failed"
