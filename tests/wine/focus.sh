#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# A game of Numbrel for Windows followed by a UI Automation client under
# wine 10 (focus_test.py), where the client is built too: Debian 13's
# mingw-w64 has the UI Automation client's headers, Debian 12's has not. Run
# in the Debian 13 root by tools/debian13.sh --wine10.
#
#   focus.sh NUMBREL.exe FOLDER
# FOLDER takes the client, focuslog.exe.
set -eu
[ $# -eq 2 ] || {
    echo "usage: focus.sh NUMBREL.exe FOLDER" >&2
    exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
game=$1
mkdir -p "$2"
folder=$(cd "$2" && pwd)
. "$here/prefix.sh"
wine_find || {
    echo "focus.sh: wine64 or wineserver not found" >&2
    exit 1
}
compiler=$(x86_64-w64-mingw32-g++ --version | head -n 1)
echo "focus.sh: $("$wine64" --version), the client built with $compiler"
x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -Werror -municode -static \
    "$here/focuslog.cpp" -lole32 -loleaut32 -luuid -o "$folder/focuslog.exe"
exec sh "$here/../../tools/session.sh" --x -- /usr/bin/python3 "$here/focus_test.py" \
    "$game" "$folder/focuslog.exe" "$wine64" "$wineserver"
