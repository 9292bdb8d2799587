#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private session, the one place that sets one up: an
# empty home with its own configuration, runtime and temporary folders, and
# where asked an X server (Xvfb), a Wayland compositor (weston) and a D-Bus
# session bus of its own. The
# caller's display and bus never leak in; everything is stopped and removed
# when the command ends. Used by the test programs (offscreen), the desktop
# tests (tests/desktop) and the start-up benchmark (bench/startup).
#
# Usage: session.sh [--x | --wayland] [--bus] [--] COMMAND [ARGUMENT...]
#   --x        an Xvfb of 1024x768 pixels, in DISPLAY; Qt programs use xcb.
#   --wayland  weston on its headless backend, 1024x768 pixels, in
#              WAYLAND_DISPLAY; Qt programs use wayland.
#              Without either, Qt programs draw offscreen and there is no
#              display.
#   --bus      a session bus, in DBUS_SESSION_BUS_ADDRESS. Without it, none.
# The command's exit status is the session's.
set -eu
usage() {
    echo "usage: session.sh [--x | --wayland] [--bus] [--] COMMAND [ARGUMENT...]" >&2
    exit 2
}
x=false wayland=false bus=false
while [ $# -gt 0 ]; do
    case $1 in
    --x) x=true ;;
    --wayland) wayland=true ;;
    --bus) bus=true ;;
    --) shift && break ;;
    -*) usage ;;
    *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || usage
! { $x && $wayland; } || usage

scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-session.XXXXXX")
servers=""
# shellcheck disable=SC2317 # run by the trap
finish() {
    for pid in $servers; do
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkdir -m 700 "$scratch/home" "$scratch/config" "$scratch/runtime" "$scratch/tmp"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp"
# The other folders a program may write to default to ones inside the home.
unset XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export QT_QPA_PLATFORM=offscreen

# start PACKAGE COMMAND...: starts a server that writes where to reach it as
# one line to descriptor 3 once it takes clients, and sets address to that
# line. What the server prints is shown only when it fails to start.
start() {
    package=$1
    shift
    mkfifo "$scratch/ready"
    "$@" 3> "$scratch/ready" > "$scratch/$package.log" 2>&1 &
    servers="$! $servers"
    address=$(head -n 1 "$scratch/ready")
    rm "$scratch/ready"
    if [ -z "$address" ]; then
        cat "$scratch/$package.log" >&2
        echo "session.sh: $1 did not start (is the package $package installed?)" >&2
        exit 1
    fi
}

if $x; then
    # Without auto-repeat (-r): on a busy machine, a key that a test presses
    # and lets go may stay down long enough for the server to repeat it.
    start xvfb Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -r
    export DISPLAY=":$address" QT_QPA_PLATFORM=xcb
fi
if $wayland; then
    # Drawn with pixman, so that there are pixels to take a screenshot of;
    # --debug lets the session's own clients (weston-screenshooter,
    # weston-debug) watch it. weston says nowhere when it takes clients: its
    # socket in the private runtime folder appears then.
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket=wayland-numbrel --idle-time=0 --debug > "$scratch/weston.log" 2>&1 &
    servers="$! $servers"
    tries=0
    until [ -S "$XDG_RUNTIME_DIR/wayland-numbrel" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "${servers%% *}" 2> /dev/null; then
            cat "$scratch/weston.log" >&2
            echo "session.sh: weston did not start (is the package weston installed?)" >&2
            exit 1
        fi
        sleep 0.05
    done
    export WAYLAND_DISPLAY=wayland-numbrel QT_QPA_PLATFORM=wayland
fi
if $bus; then
    # Without a bus, a program that looks for one may try to start one
    # itself and wait for that to fail, which no desktop makes it do.
    start dbus dbus-daemon --session --nofork --nopidfile --print-address=3
    export DBUS_SESSION_BUS_ADDRESS="$address"
fi

# The command runs beside this shell, which can then stop it when it is
# stopped itself, and afterwards stops the servers and removes the folders.
# Its standard input is this shell's, where there is one.
if { command exec 4<&0; } 2> /dev/null; then :; else exec 4< /dev/null; fi
"$@" <&4 4<&- &
command=$!
exec 4<&-
trap 'kill "$command" 2> /dev/null || true' HUP INT TERM
while :; do
    status=0
    wait "$command" || status=$?
    kill -0 "$command" 2> /dev/null || break # else a signal cut the wait short
done
exit "$status"
