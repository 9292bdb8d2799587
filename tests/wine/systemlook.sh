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
# With every-language, each language shipped is tried too: every text
# translated and drawn with a face that has its glyphs, in the language's
# plural forms (the translations suite), none cut at any of the text-size
# suite's sizes (all rows of everyTextFits), and the windows mirrored for
# Arabic and Hebrew (the mirroring suite).
#
#   systemlook.sh BUILD light|dark|classic DOTS-PER-INCH [every-language]
#
# light and dark are the apps' modes, drawn with Windows' visual styles, as
# Windows 10 and 11 draw them; classic is the light mode without the visual
# styles, as Windows draws with them turned off.
#
# The suites that press keys or look at the windows as the system shows
# them (systemlook_test, the contrast and the mirroring suites) run one at
# a time: another program's windows would take the focus from theirs. The
# translations and text-size suites run side by side: the former's texts,
# glyphs and plural forms in a program each, the latter's rows shared out
# among as many programs as there are processors.
#
# The faces the program finds here are the host's, which wine takes from
# fontconfig, among them Liberation Sans and DejaVu Sans, which the
# text-size suite measures with, and WenQuanYi Micro Hei
# (fonts-wqy-microhei). Wine's own (fonts-wine) are not: Debian 12's wine
# looks for them under Z:\usr\share\wine\../fonts, a path its file system
# does not resolve, and so has none of the faces Windows has, not even
# Tahoma for the windows' font, "MS Shell Dlg", which Qt draws in a face of
# its own choosing (C059 here).
# For a character the face lacks, Qt's Windows font database tries the
# faces Windows has for the user's language (Arial, MS UI Gothic, Gulim,
# SimSun and the like, none of which wine has), then every face whose
# Unicode ranges and code pages, as GDI gives them, cover the character's
# script: WenQuanYi Micro Hei for the Chinese, Japanese and Korean texts,
# DejaVu Sans for the Arabic and the Hebrew. The glyph check of the
# translations suite (everyScriptDrawn) relies on those two.
set -u
[ $# -eq 3 ] || { [ $# -eq 4 ] && [ "$4" = every-language ]; } || {
    echo "usage: systemlook.sh BUILD light|dark|classic DOTS-PER-INCH [every-language]" >&2
    exit 2
}
build=$1
look=$2
dpi=$3
languages=${4:-}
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
suites=""
# start NAME PROGRAM [TEST FUNCTION...]: one suite, on the platform the game
# chooses for itself, in the background; its log and exit status kept.
start() {
    name=$1
    program=$2
    shift 2
    suites="$suites $name"
    (
        NUMBREL_APPS_MODE=$mode NUMBREL_DPI=$dpi "$WINELOADER" "$program" \
            -o "$(windows_path "$scratch/$name"),txt" "$@" < /dev/null > /dev/null 2>&1
        echo $? > "$scratch/$name.status"
    ) &
}
# run NAME PROGRAM [TEST FUNCTION...]: one suite, alone.
run() {
    start "$@"
    wait
}
failed=0
echo "== $look look, $dpi dots per inch${languages:+, every language}"
run systemlook "$build/systemlook_test.exe"
run contrast "$build/contrast_test.exe" \
    "everyTextIsReadable:main, platform" "everyTextIsReadable:main, playing, platform" \
    "everyTextIsReadable:dialog, platform" "everyTextIsReadable:about, platform" \
    "everyTextIsReadable:splash, platform" "everyTextIsReadable:message, platform"
if [ -z "$languages" ]; then
    # German, whose texts are the longest.
    run textsize "$build/textsize_test.exe" "everyTextFits:Liberation Sans 8 pt, de"
else
    run mirroring "$build/mirroring_test.exe"
    start translations-said "$build/translations_test.exe" everyTextTranslated
    start translations-drawn "$build/translations_test.exe" everyScriptDrawn
    start translations-plural "$build/translations_test.exe" pluralForms pluralFormsForEveryLanguage
    # The suite names its rows; a Windows program's output reaches a file
    # whole, not always a pipe.
    "$WINELOADER" "$build/textsize_test.exe" -datatags < /dev/null > "$scratch/tags" 2> /dev/null
    tr -d '\r' < "$scratch/tags" | sed -n 's/^TextSizeTest everyTextFits /everyTextFits:/p' \
        > "$scratch/rows"
    if [ -s "$scratch/rows" ]; then
        split -n "r/$(nproc)" "$scratch/rows" "$scratch/rows."
        for part in "$scratch"/rows.*; do
            [ -s "$part" ] || continue
            set --
            while IFS= read -r row; do
                set -- "$@" "$row"
            done < "$part"
            start "textsize-${part##*.}" "$build/textsize_test.exe" "$@"
        done
    else
        echo "systemlook.sh: the text-size suite named no rows of everyTextFits"
        failed=1
    fi
    wait
fi
for name in $suites; do
    cat "$scratch/$name" 2> /dev/null || echo "systemlook.sh: $name wrote no log"
    [ "$(cat "$scratch/$name.status" 2> /dev/null)" = 0 ] || failed=1
done
# Ended, its registry saved, before the next session starts its own.
"$WINESERVER" -k > /dev/null 2>&1
"$WINESERVER" -w > /dev/null 2>&1
rm -rf "$scratch"
exit "$failed"
