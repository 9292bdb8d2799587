#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Numbrel, build-package/numbrel_<version>_<arch>.deb:
# a Release build of the game, installed under /usr with the game itself in
# /usr/games, as Debian keeps its games.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_package_packages
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF -DNUMBREL_TOOLS=OFF
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
