#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the desktop tests against the real program: in a private session
# (tools/session.sh: an X server, a session bus and an empty home of their
# own), under openbox and with an accessibility bus that desktop.py starts.
# With --wayland, the Wayland test instead, under weston; it leaves its
# screenshot in FOLDER. Nothing here touches the user's display, buses or
# settings.
# With --screenreader, the game played by ear with Orca running. With
# --readme, the README's command that builds and starts the game, run in
# SOURCE-FOLDER (readme_test.py).
# Usage: run.sh PATH-TO-NUMBREL
#        run.sh --wayland PATH-TO-NUMBREL FOLDER
#        run.sh --screenreader PATH-TO-NUMBREL
#        run.sh --readme SOURCE-FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
session="--x" test=desktop_test.py tools="Xvfb openbox xdotool xprop xwininfo"
if [ "$1" = --wayland ]; then
    session="--wayland" test=wayland_test.py tools="weston weston-debug weston-screenshooter"
    shift
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so > /dev/null 2>&1 || {
        echo "desktop tests: qt6-wayland is missing; tools/packages.sh lists what to install" >&2
        exit 1
    }
elif [ "$1" = --screenreader ]; then
    test=screenreader_test.py tools="$tools orca speech-dispatcher espeak-ng"
    shift
elif [ "$1" = --readme ]; then
    test=readme_test.py
    shift
fi
for tool in $tools dbus-daemon /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" > /dev/null; then
        echo "desktop tests: $tool is missing; tools/packages.sh lists what to install" >&2
        exit 1
    fi
done
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2> /dev/null; then
    echo "desktop tests: python3-gi and gir1.2-atspi-2.0 are missing" >&2
    exit 1
fi

# A clean environment: no Qt or desktop setting of the caller's leaks in.
exec env -i PATH="$PATH" TMPDIR="${TMPDIR:-/tmp}" LANG=C.UTF-8 GSETTINGS_BACKEND=memory \
    NUMBREL_DESKTOP_SHOTS="${NUMBREL_DESKTOP_SHOTS:-}" \
    sh "$here/../../tools/session.sh" "$session" --bus /usr/bin/python3 "$here/$test" "$@"
