#!/bin/sh
# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the commands a document gives under one heading, so that the tests
# run them as a reader would copy them:
#
#   sh tests/documented_commands.sh FILE HEADING
#
# They are the fenced code blocks marked as shell (```sh) in FILE's section
# whose heading is HEADING (without its #s), down to the next heading of the
# same or a higher level, each block as it stands. Blocks marked otherwise
# (```text, ```console) are shown to the reader and not run. It fails when
# the section is missing or gives no command, so that a renamed heading
# fails the test that reads it rather than running nothing.
set -eu
[ $# -eq 2 ] || {
    echo "usage: tests/documented_commands.sh FILE HEADING" >&2
    exit 2
}
awk -v heading="$2" -v file="$1" '
    function level(line) { match(line, /^#+/); return RLENGTH }
    /^```/ && !fenced { fenced = 1; shell = inside && $0 ~ /^```sh[ \t]*$/; next }
    /^```/ && fenced { fenced = 0; shell = 0; next }
    fenced { if (shell) { print; found = 1 } next }
    /^#+ / {
        text = $0
        sub(/^#+ +/, "", text)
        sub(/[ \t]+$/, "", text)
        if (inside && level($0) <= depth) inside = 0
        if (text == heading) { inside = 1; depth = level($0); seen = 1 }
    }
    END {
        if (!seen) { printf "%s: no heading \"%s\"\n", file, heading > "/dev/stderr"; exit 1 }
        if (!found) { printf "%s: no ```sh block under \"%s\"\n", file, heading > "/dev/stderr"; exit 1 }
    }
' "$1"
