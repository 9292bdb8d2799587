#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Numbrel needs, builds it and starts the game, passing on any
# arguments (sh tools/run.sh --version).
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release -j"$(nproc)"
# The build names the program it made (app/CMakeLists.txt).
program=$(cat build-release/numbrel-program)
exec "$program" "$@"
