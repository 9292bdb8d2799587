#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package the way a distribution and a player's system meet
# it: runs lintian on it, validates its desktop entry, AppStream metadata
# (strictly) and man page, installs it with apt-get, checks the installed
# game's hardening,
# starts the game from the desktop entry's Exec line under Xvfb and waits for
# its main window, closes it with File > Exit (Ctrl+Q), purges the package and
# checks that nothing of it is left but the player's own settings. Runs
# apt-get as root, or through sudo.
#   check-package.sh <numbrel_*.deb>
set -eu
deb=$(realpath "$1")
repository=$(cd "$(dirname "$0")/.." && pwd)
as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ok() {
    echo "ok: $*"
}
status() {
    dpkg-query -W -f='${Status}' numbrel 2>/dev/null || true
}

# -- What a distribution asks of a package: no error, warning or even info from
# lintian, but what the package's own overrides explain.
status=0
out=$(lintian --pedantic -I -E --fail-on error,warning,info "$deb" 2>&1) || status=$?
out=$(printf '%s\n' "$out" | grep -v '^running with root privileges' || true)
[ "$status" -eq 0 ] && [ -z "$out" ] || fail "lintian has something to say: $out"
ok "lintian --pedantic -I -E $(basename "$deb")"

# -- Install
case $(status) in
*" installed") echo "note: numbrel was installed already; it is replaced, then purged" ;;
esac
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q -o DPkg::Lock::Timeout=300 "$deb"
[ "$(status)" = "install ok installed" ] || fail "numbrel is not installed: $(status)"
dpkg-query -L numbrel > "$scratch/files"
ok "installed $(basename "$deb") ($(grep -c . "$scratch/files") paths)"

the_file() { # the one installed file whose path matches the pattern
    matches=$(grep -E "$1" "$scratch/files" || true)
    if [ -z "$matches" ] || [ "$(printf '%s\n' "$matches" | wc -l)" -ne 1 ]; then
        fail "expected one installed file matching $1, found: ${matches:-none}"
    fi
    printf '%s\n' "$matches"
}

# -- Desktop entry, AppStream metadata, icons, man page
desktop=$(the_file '^/usr/share/applications/[^/]+\.desktop$')
id=$(basename "$desktop" .desktop)
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has something to say: $out"
ok "desktop-file-validate $desktop"

# The entry as a desktop reads it, with GLib's Gio.DesktopAppInfo, in the
# player's language (LANGUAGE): the game's name as it is, the generic name
# and the comment in the language, and in English as the entry has them.
# (GLib takes an entry only once the program it starts is installed.)
read_entry() { # LANGUAGE: Name, GenericName and Comment, a line each
    LANGUAGE=$1 LC_ALL=C.UTF-8 /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
entry = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
print(entry.get_name(), entry.get_generic_name(), entry.get_description(), sep="\n")
' "$desktop" < /dev/null
}
while IFS='|' read -r language name generic comment; do
    expected=$(printf '%s\n%s\n%s' "$name" "$generic" "$comment")
    out=$(read_entry "$language" 2>&1) || fail "reading $desktop with GLib: $out"
    [ "$out" = "$expected" ] ||
        fail "with LANGUAGE=$language, GLib reads $desktop as:
$out
where it should read:
$expected"
done <<'TEXTS'
en|Numbrel|Number Guessing Game|Find the secret number from the hints before your tries run out
es|Numbrel|Juego de adivinar números|Encuentra el número secreto con ayuda de las pistas antes de que se acaben tus intentos
ja|Numbrel|数当てゲーム|残り回数がなくなる前に、ヒントを頼りに秘密の数を当てよう
TEXTS
ok "GLib reads the desktop entry's name as Numbrel, and its texts in English, Spanish, Japanese"

metainfo=$(the_file "^/usr/share/metainfo/$id\\.metainfo\\.xml$")
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $out"
# AppStream before 1.0 (Debian 12) does not know the <developer> element that
# replaced <developer_name>; that is the one thing it may say.
case $(appstreamcli --version) in
*" 0."*) out=$(printf '%s\n' "$out" | grep -v ":[0-9]*: unknown-tag developer\$" || true) ;;
esac
if printf '%s\n' "$out" | grep -Eq '^[EWIP]:'; then
    fail "appstreamcli validate --pedantic has something to say: $out"
fi
ok "appstreamcli validate --pedantic --no-net $metainfo"

# Software centres show the screenshot from the repository's docs/ folder.
for url in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo"); do
    shot=$repository/${url#https://raw.githubusercontent.com/*/*/main/}
    [ -f "$shot" ] || fail "the screenshot $url is not in the repository ($shot)"
    file "$shot" | grep -q "PNG image data" || fail "$shot: $(file -b "$shot")"
done
ok "the screenshots the metainfo names are in docs/"

for size in 16 22 24 32 48 64 128 256; do
    icon=$(the_file "^/usr/share/icons/hicolor/${size}x${size}/apps/$id\\.png$")
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done
grep -q "^Icon=$id\$" "$desktop" || fail "the desktop entry does not name the icon $id"
ok "icon $id at 16 to 256 pixels"

manpage=$(the_file '^/usr/share/man/man6/numbrel\.6\.gz$')
out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$out" ] || fail "man page: $out"
out=$(lexgrog "$manpage" 2>&1) || fail "lexgrog: $out"
[ "$out" = "$manpage: \"numbrel - a number guessing game\"" ] || fail "lexgrog: $out"
for section in KEYS FILES ENVIRONMENT COPYRIGHT AUTHORS; do
    zcat "$manpage" | grep -qx "\.SH $section" || fail "the man page has no $section section"
done
ok "man page $manpage"

# -- The hardening Debian builds its programs with
game=$(the_file '^/usr/games/numbrel$')
# Control-flow protection (x86's IBT and shadow stack) takes every object a
# program is linked from, the C library's start files too. Where those lack
# it (Debian 12), even the smallest program built with -fcf-protection has
# none, and the check has nothing to find.
skip=""
printf 'int main(void) { return 0; }\n' > "$scratch/probe.c"
if ! cc -fcf-protection "$scratch/probe.c" -o "$scratch/probe" 2> /dev/null ||
    ! readelf -n "$scratch/probe" | grep -q "x86 feature: IBT, SHSTK"; then
    skip="--nocfprotection"
    echo "note: this system links no program with control-flow protection; not checked"
fi
# Branch protection (BTI and PAC) is arm64's; Debian 13's hardening-check
# asks for it on every architecture, and knows how to be told not to.
if [ "$(dpkg-architecture -qDEB_HOST_ARCH)" != arm64 ] &&
    hardening-check --help 2>&1 | grep -q -- --nobranchprotection; then
    skip="$skip --nobranchprotection"
fi
out=$(hardening-check $skip "$game" 2>&1) || fail "hardening-check: $out"
ok "hardening-check $skip $game"

# -- Start from the menu entry
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed 's/ *%[fFuUdDnNickvm]//g')
program=${exec_line%% *}
grep -qxF "$program" "$scratch/files" || fail "Exec=$exec_line does not start an installed program"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

# As over SSH: no display at all.
mkdir -m 700 "$scratch/home" "$scratch/runtime"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
    "$program" --version) || fail "$program --version without a display"
printf '%s\n' "$version" | grep -qx "Numbrel [0-9.]*" || fail "$program --version: $version"
printf '%s\n' "$version" | grep -q "^License GPL-3.0-or-later" ||
    fail "$program --version states no licence: $version"
ok "$program --version without a display"
cat > "$scratch/start.sh" <<'SCRIPT'
# Runs in a private session with an X server: starts the game, keeping its
# settings in the player's home that outlives the session, waits for its main
# window and closes it.
set -u
HOME="$SCRATCH/home" XDG_CONFIG_HOME="$SCRATCH/home/.config" \
    sh -c "$EXEC_LINE" > "$SCRATCH/game.log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Numbrel$' | head -n 1)
if [ -z "$window" ]; then
    kill "$game" 2> /dev/null
    echo "no main window titled Numbrel within 30 seconds"
    exit 1
fi
xprop -id "$window" WM_CLASS > "$SCRATCH/wm_class"
xdotool windowfocus --sync "$window" key ctrl+q
for _ in $(seq 50); do
    kill -0 "$game" 2> /dev/null || break
    sleep 0.2
done
if kill -0 "$game" 2> /dev/null; then
    kill "$game" 2> /dev/null
    echo "the game did not end on Ctrl+Q"
    exit 1
fi
wait "$game"
SCRIPT
EXEC_LINE="$exec_line" SCRATCH="$scratch" \
    sh "$repository/tools/session.sh" --x sh "$scratch/start.sh" ||
    fail "starting $exec_line: $(cat "$scratch/game.log" 2>/dev/null)"
grep -q "\"$wm_class\"" "$scratch/wm_class" ||
    fail "the window's $(cat "$scratch/wm_class") is not StartupWMClass=$wm_class"
settings="$scratch/home/.config/Numbrel/Numbrel.conf"
grep -qx "Timer=on" "$settings" || fail "the game kept no settings in $settings"
ok "started $exec_line: main window shown, closed with Ctrl+Q, settings kept"

# -- Purge
DEBIAN_FRONTEND=noninteractive $as_root apt-get purge -y -q -o DPkg::Lock::Timeout=300 numbrel
case $(status) in
*" installed" | *" config-files") fail "numbrel is still there: $(status)" ;;
esac
while IFS= read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # A folder stays where it is not empty or another package has it too.
        [ -n "$(ls -A "$path")" ] || dpkg-query -S "$path" > /dev/null 2>&1 ||
            fail "empty folder $path left behind"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path left behind"
    fi
done < "$scratch/files"
[ -f "$settings" ] || fail "the player's settings are gone"
ok "purged: nothing left but the player's own settings"
