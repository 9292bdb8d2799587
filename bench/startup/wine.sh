#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up benchmark for the Windows build, under wine: the game against
# a Qt window showing one word, built the same way (static Qt, mingw-w64),
# each started by wine in turn (startup.cpp measures them). In a private
# session with an X server and a bus (tools/session.sh --x --bus), which the
# run_benchmark_wine target of the Linux build sets up:
#
#   wine.sh BENCHMARK_STARTUP WINDOWS-BUILD [RUNS]
#
# WINDOWS-BUILD is a Windows build (tools/windows.sh) in which the target
# label_window has been built. The wine prefix is kept in WINDOWS-BUILD,
# outside the session's folders, which the benchmark empties before each
# run: a run times the program, not the making of a prefix. Wine's server
# stays up between the runs, as on a desktop where wine is in use.
set -eu
[ $# -ge 2 ] || {
    echo "usage: wine.sh BENCHMARK_STARTUP WINDOWS-BUILD [RUNS]" >&2
    exit 2
}
benchmark=$1
build=$(cd "$2" && pwd)
runs=${3:-9}
source=$(cd "$(dirname "$0")/../.." && pwd)
. "$source/tests/wine/prefix.sh"
wine_find || {
    echo "wine.sh: wine64 not found (package wine64)" >&2
    exit 1
}
# The build puts every program in its top folder.
for program in numbrel.exe label_window.exe; do
    [ -f "$build/$program" ] || {
        echo "wine.sh: no $build/$program: build numbrel_app and label_window there" >&2
        exit 1
    }
done
# Wine keeps its server's socket in the temporary folder, which the
# benchmark empties before each run: wine gets one of its own beside the
# prefix, so that its server is found by every run and stopped at the end.
session_tmp=$TMPDIR
TMPDIR=$build/bench-wine.tmp
export TMPDIR
rm -rf "$TMPDIR"
mkdir -m 700 "$TMPDIR"
wine_prefix "$build/bench-wine"
trap wine_stop EXIT
wine_boot "$build/bench-wine.log"
# Each program through a script of its own, which becomes wine as it starts:
# the benchmark starts a program without arguments and reads its memory.
for name in numbrel label_window; do
    printf '#!/bin/sh\nTMPDIR="%s"\nexport TMPDIR\nexec "%s" "%s"\n' "$TMPDIR" "$wine64" \
        "$build/$name.exe" > "$build/bench-$name"
    chmod +x "$build/bench-$name"
done
TMPDIR=$session_tmp "$benchmark" --runs "$runs" "$build/bench-numbrel" "$build/bench-label_window"
