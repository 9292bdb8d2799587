#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command's Debian 13 stage, for a Debian 12 machine: the whole
# test command (tools/test.sh) once more, in a Debian 13 root made with
# debootstrap from the mirror apt uses here, with the release's main,
# updates and security suites as a fresh install has them. It installs there
# what tools/packages.sh lists for the test command and nothing else, then
# runs the command on a copy of the work tree, without a network. On Debian 13
# the test command itself is that proof, and the stage is skipped. Runs as
# root, or through sudo.
#
# The root is kept in /var/cache/numbrel/debian13 for a week, for every
# clone on the machine; then it is made afresh. Its compiler cache is kept
# beside it, in /var/cache/numbrel/debian13-ccache. The copy of the work
# tree, with its builds, is the clone's build-debian13/. The stage mounts
# /proc, /dev, a /tmp of its own, the copy (as /numbrel) and the cache
# in the root, visible to itself only, so that stages of several clones can
# run at once; it unmounts them however it ends.
#
#   tools/debian13.sh --wine10 FOLDER
# From the test command's Windows stage: FOLDER's numbrel.exe under the
# root's wine 10, followed by a UI Automation client (tests/wine/focus.sh),
# which leaves its files in FOLDER/focus. It waits for the root while the
# stage makes it or installs into it, and uses it as it is.
set -eu
cd "$(dirname "$0")/.."
cache=/var/cache/numbrel/debian13
root=$cache/root

. tools/apt-mirror.sh

# debian_12_only WHAT: ends the script, saying so, anywhere but on Debian 12;
# runs it again through sudo where not root.
debian_12_only() {
    release=$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")
    case $release in
    debian:12) ;;
    debian:13)
        echo "$1 skipped: this machine runs Debian 13, and the test command ran on it"
        exit 0
        ;;
    *)
        echo "$1 skipped: it runs on Debian 12 only, this is $release"
        exit 0
        ;;
    esac
}

case ${1:-} in
--wine10) # FOLDER
    [ $# -eq 2 ] || {
        echo "usage: tools/debian13.sh --wine10 FOLDER" >&2
        exit 2
    }
    debian_12_only "Wine 10 in the Debian 13 root"
    [ "$(id -u)" -eq 0 ] || exec sudo sh "$PWD/tools/debian13.sh" --wine10 "$2"
    exec unshare --mount --propagation private sh "$PWD/tools/debian13.sh" --wine10-mounts \
        "$(cd "$2" && pwd)"
    ;;
--wine10-mounts) # FOLDER, in a mount namespace of its own
    folder=$2
    ;;
--install) # inside the root, with the mirrors; "new" for a root just made
    mirror=$2 security=$3
    if [ "${4:-}" = new ]; then
        # As the installer sets it up: the release, its updates and its
        # security updates.
        printf 'deb %s trixie main\ndeb %s trixie-updates main\ndeb %s trixie-security main\n' \
            "$mirror" "$mirror" "$security" > /etc/apt/sources.list
        apt-get update -q
        DEBIAN_FRONTEND=noninteractive apt-get upgrade -y -q
    fi
    . tools/packages.sh
    # shellcheck disable=SC2086
    numbrel_install $numbrel_test_all_packages
    exit 0
    ;;
--test) # inside the root, in the copy of the work tree
    echo "== $(. /etc/os-release && echo "$PRETTY_NAME"), $(c++ --version | head -n 1)"
    NUMBREL_SECOND_RUN=yes exec sh tools/test.sh
    ;;
--mounts) # in a mount namespace of its own, with the mirrors
    mirror=$2 security=$3
    ;;
*)
    debian_12_only "Debian 13 stage"
    [ "$(id -u)" -eq 0 ] || exec sudo sh "$PWD/tools/debian13.sh"

    # The mirrors apt fetches Debian 12 and its security updates from.
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(mirror_of "$codename")
    case $mirror in
    http://* | https://*) ;;
    *)
        echo "Debian 13 stage: no http(s) mirror for $codename in apt's sources ('$mirror')" >&2
        exit 1
        ;;
    esac
    mirror=${mirror%/}
    security=$(mirror_of "$codename-security")
    case $security in
    http://* | https://*) security=${security%/} ;;
    *) security=${mirror%/debian}/debian-security ;;
    esac
    # Whatever is mounted from here on goes when the stage ends, even if it
    # is killed.
    exec unshare --mount --propagation private sh "$PWD/tools/debian13.sh" --mounts "$mirror" \
        "$security"
    ;;
esac

mkdir -p "$cache"
# Made and changed by one stage at a time, used by any number at once.
exec 9> "$cache/lock"

unmount() {
    for point in var/cache/numbrel/ccache build numbrel tmp dev proc; do
        if mountpoint -q "$root/$point"; then
            umount -R "$root/$point" 2> /dev/null || umount -R -l "$root/$point"
        fi
    done
}
# enter SOURCE: mounts the root's /proc, /dev, a /tmp of its own, and SOURCE
# as /numbrel; all go again however the script ends.
enter() {
    trap unmount EXIT
    trap 'exit 1' INT TERM HUP
    mkdir -p "$root/numbrel"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount --bind "$1" "$root/numbrel"
}
in_root() { # [unshare --net ...] chroot ROOT COMMAND...
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM=dumb "$@" < /dev/null 9>&-
}
# offline COMMAND: runs the shell command in the root, in /numbrel, without
# a network, so that its X servers and buses cannot meet the machine's; the
# loopback device is up, as on any machine.
offline() {
    in_root unshare --net sh -c 'ip link set lo up && exec chroot "$0" sh -c "$1"' "$root" \
        "cd /numbrel && $1"
}

if [ -n "${folder:-}" ]; then
    flock -s 9
    [ -f "$cache/made" ] || {
        echo "debian13.sh: no Debian 13 root in $cache; the test command's" \
            "Debian 13 stage makes it" >&2
        exit 1
    }
    enter "$PWD"
    mkdir -p "$root/build"
    mount --bind "$folder" "$root/build"
    offline 'exec sh tests/wine/focus.sh /build/numbrel.exe /build/focus'
    exit 0
fi

started=$(date +%s)
mkdir -p build-debian13
flock 9

# How the root is made: one made another way is made afresh.
recipe="debootstrap --variant=minbase trixie $mirror; trixie-updates; $security trixie-security"
new=""
if [ ! -f "$cache/made" ] || [ -n "$(find "$cache/made" -mtime +6)" ] ||
    [ "$(head -n 1 "$cache/made")" != "$recipe" ]; then
    echo "== Making a Debian 13 root from $mirror"
    rm -rf --one-file-system "$root" "$cache/made"
    debootstrap --variant=minbase trixie "$root" "$mirror" > "$cache/debootstrap.log" 2>&1 || {
        tail -n 20 "$cache/debootstrap.log"
        exit 1
    }
    # No services start in it.
    printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
    chmod +x "$root/usr/sbin/policy-rc.d"
    new=new
    echo "   made in $(($(date +%s) - started)) seconds"
else
    echo "== The Debian 13 root in $cache, made $(tail -n 1 "$cache/made")"
fi

# The work tree as it is, committed or not, with its history (the package's
# dates come from it), copied afresh for each run.
step=$(date +%s)
rm -rf build-debian13/source
git clone -q --no-local . build-debian13/source
git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar --ignore-failed-read -cf - 2> /dev/null | tar -xf - -C build-debian13/source
mkdir -p "$cache-ccache"

enter "$PWD/build-debian13/source"
mkdir -p "$root/var/cache/numbrel/ccache"
mount --bind "$cache-ccache" "$root/var/cache/numbrel/ccache"

echo "== Installing what tools/packages.sh lists"
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root chroot "$root" sh -c 'cd /numbrel && exec sh tools/debian13.sh --install "$@"' \
    install "$mirror" "$security" $new
[ -z "$new" ] || printf '%s\n%s\n' "$recipe" "$(date)" > "$cache/made"
echo "   in $(($(date +%s) - step)) seconds"
flock -s 9

step=$(date +%s)
status=0
offline 'exec sh tools/debian13.sh --test' || status=$?
echo "   the test command ran in $(($(date +%s) - step)) seconds"
[ "$status" -eq 0 ] || exit "$status"
echo "Debian 13 stage passed in $(($(date +%s) - started)) seconds"
