#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resources of the executable (icon and version record)
# with mingw-w64 and checks the version texts that end up in them.
#   windows_resources.sh <windres> <numbrel.rc> <scratch folder>
set -eu
windres=$1
rc=$2
out=$3
mkdir -p "$out"
"$windres" --input "$rc" --output-format res --output "$out/numbrel.res"

fail() {
    echo "FAIL: $*"
    exit 1
}
# Version texts are stored as UTF-16.
texts=$(strings -e l "$out/numbrel.res")
for expected in "1.02.0007" "Numbrel" "numbrel.exe"; do
    printf '%s\n' "$texts" | grep -qx "$expected" || fail "no \"$expected\" in the version record"
done
# The fixed part holds 1.2.0.7 as the words 2, 1, 7, 0 (minor, major, revision, build).
od -An -tx1 -v "$out/numbrel.res" | tr -d ' \n' | grep -q "0200010007000000" ||
    fail "file version 1.2.0.7 not found"
# The icon's pixels are in there too.
icon_size=$(wc -c < "$(dirname "$0")/../resources/icon.ico")
res_size=$(wc -c < "$out/numbrel.res")
[ "$res_size" -gt "$icon_size" ] || fail "the icon is missing"
echo "ok: icon and version record 1.2.0.7 (1.02.0007)"
