#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the desktop tests against the real program: on an X server of their
# own, under openbox, with their own session and accessibility buses, in an
# empty home. Nothing here touches the user's display, buses or settings.
# Usage: run.sh PATH-TO-NUMBREL
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xprop dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" > /dev/null; then
        echo "desktop tests: $tool is missing; tools/packages.sh lists what to install" >&2
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2> /dev/null; then
    echo "desktop tests: python3-gi and gir1.2-atspi-2.0 are missing" >&2
    exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/numbrel-desktop.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
mkdir -m 700 "$scratch/home" "$scratch/config" "$scratch/runtime"

# A clean environment: no display, bus or Qt setting of the caller's leaks in.
env -i PATH="$PATH" LANG=C.UTF-8 HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch" GSETTINGS_BACKEND=memory \
    NUMBREL_DESKTOP_SHOTS="${NUMBREL_DESKTOP_SHOTS:-}" \
    dbus-run-session -- /usr/bin/python3 "$here/desktop_test.py" "$1"
