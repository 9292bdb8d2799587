#!/bin/sh
# SPDX-FileCopyrightText: 2027 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the commands a document gives under one heading, so that the tests
# run them as a reader would copy them:
#
#   sh tests/documented_commands.sh FILE HEADING [KIND]
#
# They are the fenced code blocks marked as shell (```sh) in FILE's section
# whose heading is HEADING (without its #s), down to the next heading of the
# same or a higher level, each block as it stands. Blocks marked otherwise
# (```text, ```console) are shown to the reader and not run. With KIND, the
# blocks marked with that word instead, such as a listing (```text) to
# compare with what a command made. It fails when the section is missing or
# gives no such block, so that a renamed heading fails the test that reads
# it rather than running nothing.
set -eu
[ $# -eq 2 ] || [ $# -eq 3 ] || {
    echo "usage: tests/documented_commands.sh FILE HEADING [KIND]" >&2
    exit 2
}
awk -v heading="$2" -v file="$1" -v kind="${3:-sh}" '
    function level(line) { match(line, /^#+/); return RLENGTH }
    /^```/ && !fenced { fenced = 1; shell = inside && $0 ~ ("^```" kind "[ \t]*$"); next }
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
        if (!found) { printf "%s: no ```%s block under \"%s\"\n", file, kind, heading > "/dev/stderr"; exit 1 }
    }
' "$1"
