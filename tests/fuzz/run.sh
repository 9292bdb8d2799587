#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the libFuzzer targets in BUILD (a build folder configured with
# NUMBREL_FUZZ=ON) at the same time, each for SECONDS, starting from its seed
# corpus. Fails when any of them finds a crash, a sanitizer report, a broken
# property, a hang or a leak; the input that did it is kept in
# BUILD/tests/fuzz/findings, to be added to the seed corpus once mended.
# Usage: run.sh BUILD [SECONDS]
set -eu
build=$1
seconds=${2:-25}
here=$(cd "$(dirname "$0")" && pwd)
work="$build/tests/fuzz"
rm -rf "$work/runs"
mkdir -p "$work/findings"

targets="countdown settings sysinfo"
pids=""
for target in $targets; do
    # New inputs go to a scratch folder; the seed corpus stays as committed.
    mkdir -p "$work/runs/$target"
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$work/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/findings/$target-" \
        "$work/runs/$target" "$here/corpus/$target" > "$work/runs/$target.log" 2>&1 &
    pids="$pids $!"
done

failed=""
# shellcheck disable=SC2086
set -- $pids
for target in $targets; do
    pid=$1
    shift
    if wait "$pid"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/runs/$target.log")
        echo "$target: ${runs:-?} inputs, no fault"
    else
        failed="$failed $target"
        echo "$target: FAILED"
        tail -n 60 "$work/runs/$target.log"
    fi
done
[ -z "$failed" ] || {
    echo "Fuzzing found faults in:$failed; inputs kept in $work/findings"
    exit 1
}
