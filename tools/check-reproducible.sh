#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package is reproducible: builds it a second time from
# a copy of the source in another folder, later and with another umask, and
# compares the two packages byte for byte. Where they differ, diffoscope (when
# installed) shows how.
#   check-reproducible.sh <numbrel_*.deb made by tools/package.sh>
set -eu
deb=$(realpath "$1")
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
# Compiled afresh: no compiler cache stands in for the compiler here.
unset CMAKE_CXX_COMPILER_LAUNCHER
# Beside the first package, on the same file system: CPack counts the
# package's Installed-Size with the sizes its folders have there, which differ
# between file systems (a folder on ext4 has 4 KiB, on tmpfs far less).
scratch=$(mktemp -d "$(dirname "$deb")/again.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM

# The source as it is in the work tree: what git has or would take.
mkdir "$scratch/source"
git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar --ignore-failed-read -cf - 2> /dev/null | tar -xf - -C "$scratch/source"
(umask 077 && sh "$scratch/source/tools/package.sh" "$scratch/source/build-package") \
    > "$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log"; echo "FAIL: the second build of the package failed" >&2; exit 1; }
again="$scratch/source/build-package/$(basename "$deb")"
if cmp -s "$deb" "$again"; then
    echo "ok: $(basename "$deb") built again in another folder, later, with umask 077: the same bytes"
    exit 0
fi
echo "FAIL: $(basename "$deb") differs when built again in another folder" >&2
if command -v diffoscope > /dev/null; then
    diffoscope "$deb" "$again" || true
else
    cmp "$deb" "$again" || true
fi
exit 1
