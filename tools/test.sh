#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Numbrel needs, builds it twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test headless: the
# Windows system-information tests under wine, the desktop tests under a
# private X server, the fuzz targets under libFuzzer; then packs the game for
# Debian, installs the package, starts the game from its menu entry and
# purges the package again. On Debian 12 it also builds the game and runs its
# tests on Debian 13 (tools/debian13.sh).
set -eu
cd "$(dirname "$0")/.."
started=$(date +%s)
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_test_packages $numbrel_check_packages \
    $numbrel_package_packages $numbrel_package_check_packages $numbrel_desktop_packages
jobs=$(nproc)

echo "== Formatting"
find app platform windows tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-19 --dry-run --Werror

echo "== Licences"
# Every file says under which licence it is, and the licences' texts are in
# LICENSES/.
reuse lint

# Both builds: Ninja; Clang, which gains most from the precompiled Qt headers
# (cmake/buildspeed.cmake); lld; and line tables for debug information,
# which is what the sanitizers' stack traces use.
set -- -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld

# The checks that spend most of their time waiting, on wine, on a desktop, on
# a screen reader or on apt-get, are the same for both builds: each runs
# once, beside the builds, and is collected at the end. They watch the clock
# (the countdown, windows that must appear in time), so where allowed they
# run at a higher priority than the builds, which then cannot hold them up.
boost=""
[ "$(id -u)" -ne 0 ] || boost="nice -n -5"
background() { # name, log, command...
    name=$1 log=$2
    shift 2
    $boost "$@" > "$log" 2>&1 &
    eval "$name=\$!"
}
collect() { # title, name, log
    echo "== $1"
    status=0
    wait "$(eval echo "\$$2")" || status=$?
    cat "$3"
    [ "$status" -eq 0 ]
}
# Makes the Debian package as tools/package.sh does (with Debian's hardening
# flags), checks it with lintian, installs it with apt-get, starts the game
# from its menu entry under Xvfb and purges it again; then builds it a second
# time elsewhere and checks that the two are the same to the byte.
# shellcheck disable=SC2016
package='started=$(date +%s)
    sh tools/package.sh build-package > build/package-build.log 2>&1 ||
        { cat build/package-build.log; exit 1; }
    deb=$(ls build-package/numbrel_*.deb) &&
        sh tools/check-package.sh "$deb" &&
        sh tools/check-reproducible.sh "$deb" &&
        echo "Debian package checked in $(($(date +%s) - started)) seconds"'

echo "== Plain build"
cmake -S . -B build "$@" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
background wine build/sysinfo_wine.log ctest --test-dir build/tests/sysinfo \
    -R '^sysinfo_wine$' --no-tests=error --output-on-failure
# On Debian 12, the build and the tests once more on Debian 13 (with GCC),
# in a root of their own; at the builds' priority.
sh tools/debian13.sh > build/debian13.log 2>&1 &
debian13=$!
trap 'wait 2> /dev/null || true' EXIT
cmake --build build -j"$jobs"
background desktop build/desktop.log ctest --test-dir build/tests/desktop \
    -R '^desktop$' --no-tests=error --output-on-failure
background wayland build/wayland.log ctest --test-dir build/tests/desktop \
    -R '^desktop_wayland$' --no-tests=error --output-on-failure
background screenreader build/screenreader.log ctest --test-dir build/tests/desktop \
    -R '^desktop_screenreader$' --no-tests=error --output-on-failure
background debian build/package.log sh -c "$package"
ctest --test-dir build --output-on-failure -j"$jobs" -E '^(sysinfo_wine|desktop.*)$'

echo "== Sanitized build"
# With the fuzz targets as libFuzzer programs: they replay their seed corpus
# as tests here, and are the fuzzers below.
cmake -S . -B build-sanitize "$@" -DNUMBREL_SANITIZE=ON -DNUMBREL_TOOLS=OFF -DNUMBREL_FUZZ=ON
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^(sysinfo_wine|desktop.*)$'

echo "== Fuzzing"
# The inputs that come from outside (the countdown's text, the settings file,
# registry values) under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer: the three targets run at the same time for 25
# seconds; any fault fails the run.
sh tests/fuzz/run.sh build-sanitize 25

collect "Debian 13" debian13 build/debian13.log
collect "Windows build under wine" wine build/sysinfo_wine.log
collect "Desktop tests" desktop build/desktop.log
collect "Desktop test on Wayland" wayland build/wayland.log
collect "Played by ear with Orca" screenreader build/screenreader.log
collect "Debian package" debian build/package.log
trap - EXIT

echo "== All tests passed in $(($(date +%s) - started)) seconds"
