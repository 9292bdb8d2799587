#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws every picture with drawpictures into a scratch folder and checks
# that resources/ holds exactly those pictures, byte for byte.
#   pictures_redrawn.sh <drawpictures> <resources folder>
set -eu
draw=$1
committed=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-pictures.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
"$draw" "$scratch"

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
drawn=0
for file in "$scratch"/*; do
    [ -e "$file" ] || break
    name=$(basename "$file")
    drawn=$((drawn + 1))
    if [ ! -f "$committed/$name" ]; then
        fail "resources/$name is drawn but not in resources/"
    elif ! cmp -s "$file" "$committed/$name"; then
        fail "resources/$name differs from what drawpictures draws"
    fi
done
for file in "$committed"/*; do
    name=$(basename "$file")
    [ -e "$scratch/$name" ] || fail "resources/$name is not drawn by drawpictures"
done
[ "$drawn" -gt 0 ] || fail "drawpictures drew nothing"
[ "$failed" -eq 0 ] || exit 1
echo "ok: the $drawn pictures in resources/ are what drawpictures draws"
