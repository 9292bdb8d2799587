#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Numbrel, <folder>/numbrel_<version>_<arch>.deb,
# and its debug symbols, numbrel-dbgsym_<version>_<arch>.ddeb: the game built
# with Debian's hardening flags, installed under /usr with the game itself in
# /usr/games, as Debian keeps its games, with Debian's own files
# (NUMBREL_DEBIAN_FILES: the copyright, the changelog, lintian's overrides).
#   package.sh [folder]     (build-package by default)
# The package is reproducible: built again from the same source, in another
# folder, at another time or with another umask, it has the same bytes. Its
# time stamps are those of the last commit, or SOURCE_DATE_EPOCH where set.
set -eu
# As dpkg-buildpackage does: whatever the builder's umask, the package's files
# and folders are readable by all and writable by root alone.
umask 022
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_package_packages
source=$(pwd -P)
mkdir -p "${1:-build-package}"
build=$(cd "${1:-build-package}" && pwd -P)

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct) ||
        { echo "package.sh: no commit to date the package by; set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH

# Debian's build flags with all of its hardening (PIE, immediate binding,
# read-only relocations, fortified functions, stack protector). CMake reads
# no CPPFLAGS, so the preprocessor's go with the compiler's. The folders of
# the source and of the build are written as "." and "build" into the
# program, so that where it was built leaves no trace; the later map wins
# where the build folder is inside the source.
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
eval "$(dpkg-buildflags --export=sh)"
# Stack clash and control-flow protection, which dpkg-buildflags gives from
# Debian 13 on.
case "$CXXFLAGS:$(dpkg-architecture -qDEB_HOST_ARCH)" in
*-fcf-protection*) ;;
*:amd64 | *:i386) CXXFLAGS="$CXXFLAGS -fstack-clash-protection -fcf-protection" ;;
esac
CXXFLAGS="$CXXFLAGS $CPPFLAGS -ffile-prefix-map=$source=. -ffile-prefix-map=$build=build"
export CXXFLAGS

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF -DNUMBREL_TOOLS=OFF \
    -DNUMBREL_DEBIAN_FILES=ON
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
