# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run Windows programs under wine (run.sh here,
# tools/windows.sh): finds wine and makes a wine prefix of their own.
#
#   wine_find          sets wine64 and wineserver: wine64 also in wine's own
#                      folder, where Debian keeps it; WINE64 and WINESERVER
#                      override them
#   wine_prefix DIR    makes DIR a fresh prefix, with one wineserver for the
#                      whole run, without prompts to install Mono or Gecko;
#                      exports WINEPREFIX, WINELOADER, WINESERVER, WINEDEBUG
#   wine_boot LOG      initialises it (wineboot), its output in LOG
#   wine_stop          stops the prefix's wineserver and waits until it has
#                      ended: it saves the registry as it ends, and the next
#                      wineserver reads what it saved

wine_first_executable() {
    for candidate in "$@"; do
        if [ -n "$candidate" ] && [ -f "$candidate" ] && [ -x "$candidate" ]; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

wine_find() {
    wine64=${WINE64:-$(wine_first_executable "$(command -v wine64 || true)" \
        /usr/lib/wine/wine64 /usr/lib/x86_64-linux-gnu/wine/wine64 /usr/lib64/wine/wine64 \
        /opt/wine-stable/bin/wine64 || true)}
    [ -n "$wine64" ] || return 1
    wineserver=${WINESERVER:-$(wine_first_executable "$(dirname "$wine64")/wineserver" \
        "$(command -v wineserver || true)" || true)}
    [ -n "$wineserver" ]
}

wine_prefix() {
    mkdir -p "$1"
    WINEPREFIX=$1 WINELOADER=$wine64 WINESERVER=$wineserver WINEDEBUG=${WINEDEBUG:--all}
    export WINEPREFIX WINELOADER WINESERVER WINEDEBUG
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # One wineserver for the whole run: one that stops when idle between
    # steps can drop the next client that connects while it is stopping. It
    # writes nowhere, as it outlives the caller's output.
    "$wineserver" -p > /dev/null 2>&1
}

wine_boot() {
    "$wine64" wineboot -i > "$1" 2>&1
}

wine_stop() {
    "$wineserver" -k > /dev/null 2>&1 || true
    "$wineserver" -w > /dev/null 2>&1 || true
}
