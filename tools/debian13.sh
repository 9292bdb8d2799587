#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's Debian 13 stage, for a Debian 12 machine: in a minimal
# Debian 13 root, made with debootstrap from the mirror apt uses here, it
# installs what tools/packages.sh lists for the build and the tests and
# nothing else, builds Numbrel as tools/run.sh does (Release, with the
# release's default compiler, GCC 14) and runs every test that needs no
# Clang, wine or package check: the offscreen suites and the desktop tests.
# On Debian 13 the test command itself is that proof, and the stage is
# skipped. Runs as root, or through sudo.
#
# The root is kept in /var/cache/numbrel/debian13 for a week, for every
# clone on the machine; then it is made afresh. The build goes to the
# clone's build-debian13/. The stage mounts /proc, /dev, a /tmp of its own,
# the source folder (read-only, as /numbrel) and the build folder (as /build)
# in the root, visible to itself only, so that stages of several clones can
# run at once; it unmounts them however it ends. The build and the tests run
# without a network, so that their X servers and buses cannot meet the
# machine's.
set -eu
cd "$(dirname "$0")/.."
cache=/var/cache/numbrel/debian13
root=$cache/root

case ${1:-} in
--install) # inside the root
    . tools/packages.sh
    # shellcheck disable=SC2086
    numbrel_install $numbrel_packages $numbrel_test_packages $numbrel_desktop_packages
    exit 0
    ;;
--test) # inside the root
    echo "== $(. /etc/os-release && echo "$PRETTY_NAME"), $(c++ --version | head -n 1)"
    cmake -S . -B /build -DCMAKE_BUILD_TYPE=Release
    cmake --build /build -j"$(nproc)"
    # The Wayland run is set up for Debian 12's weston 10 and has not been
    # tried with Debian 13's weston 14; here the desktop tests run on X only.
    ctest --test-dir /build --output-on-failure -j"$(nproc)" -E '^desktop.*$'
    # Alone, and where allowed ahead of anything else on the machine: the
    # desktop tests watch the clock. Each has a desktop of its own, and the
    # one played by ear mostly waits for Orca: the two run side by side.
    nice -n -5 ctest --test-dir /build --output-on-failure -j2 \
        -R '^desktop(_screenreader)?$' --no-tests=error
    exit 0
    ;;
--mounts) # in a mount namespace of its own, with the mirror
    mirror=$2
    ;;
*)
    release=$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")
    case $release in
    debian:12) ;;
    debian:13)
        echo "Debian 13 stage skipped: this machine runs Debian 13, and the test command ran on it"
        exit 0
        ;;
    *)
        echo "Debian 13 stage skipped: it runs on Debian 12 only, this is $release"
        exit 0
        ;;
    esac
    [ "$(id -u)" -eq 0 ] || exec sudo sh "$PWD/tools/debian13.sh"

    # The mirror apt fetches Debian 12 from, in sources.list or deb822 form.
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$list" ] &&
                sed -n "s|^deb *\(\[[^]]*\]\)\{0,1\} *\([^ ]*\) $codename .*|\2|p" "$list"
        done
        for list in /etc/apt/sources.list.d/*.sources; do
            [ -f "$list" ] && awk -v suite="$codename" '
                function stanza() {
                    if (types ~ / deb( |$)/ && suites ~ (" " suite "( |$)") && enabled != " no")
                        print uris
                    types = suites = uris = enabled = ""
                }
                /^#/ { next }
                /^[ \t]*$/ { stanza(); next }
                { field = tolower($1); $1 = "" }
                field == "types:" { types = $0 }
                field == "suites:" { suites = $0 }
                field == "uris:" { uris = $2 }
                field == "enabled:" { enabled = tolower($0) }
                END { stanza() }' "$list"
        done | head -n 1
    )
    case $mirror in
    http://* | https://*) ;;
    *)
        echo "Debian 13 stage: no http(s) mirror for $codename in apt's sources ('$mirror')" >&2
        exit 1
        ;;
    esac
    # Whatever is mounted from here on goes when the stage ends, even if it
    # is killed.
    exec unshare --mount --propagation private sh "$PWD/tools/debian13.sh" --mounts "${mirror%/}"
    ;;
esac

started=$(date +%s)
mkdir -p "$cache" build-debian13
# Made and changed by one stage at a time, used by any number at once.
exec 9> "$cache/lock"
flock 9

if [ ! -f "$cache/made" ] || [ -n "$(find "$cache/made" -mtime +6)" ]; then
    echo "== Making a Debian 13 root from $mirror"
    rm -rf --one-file-system "$root" "$cache/made"
    debootstrap --variant=minbase trixie "$root" "$mirror" > "$cache/debootstrap.log" 2>&1 || {
        tail -n 20 "$cache/debootstrap.log"
        exit 1
    }
    # No services start in it.
    printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    date > "$cache/made"
    echo "   made in $(($(date +%s) - started)) seconds"
else
    echo "== The Debian 13 root in $cache, made $(cat "$cache/made")"
fi

unmount() {
    for point in build numbrel tmp dev proc; do
        if mountpoint -q "$root/$point"; then
            umount -R "$root/$point" 2> /dev/null || umount -R -l "$root/$point"
        fi
    done
}
trap unmount EXIT
trap 'exit 1' INT TERM HUP
mkdir -p "$root/numbrel" "$root/build"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mount --bind "$PWD" "$root/numbrel"
mount -o remount,bind,ro "$root/numbrel"
mount --bind "$PWD/build-debian13" "$root/build"
in_root() { # [unshare --net] chroot ROOT COMMAND...
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb "$@" < /dev/null 9>&-
}

step=$(date +%s)
echo "== Installing what tools/packages.sh lists"
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root chroot "$root" sh /numbrel/tools/debian13.sh --install
echo "   in $(($(date +%s) - step)) seconds"
flock -s 9

step=$(date +%s)
in_root unshare --net chroot "$root" sh /numbrel/tools/debian13.sh --test
echo "   built and tested in $(($(date +%s) - step)) seconds"
echo "Debian 13 stage passed in $(($(date +%s) - started)) seconds"
