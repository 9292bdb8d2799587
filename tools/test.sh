#!/bin/sh
# Installs what Numbrel needs, builds it twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test headless, the
# Windows system-information tests under wine included; then packs the game
# for Debian, installs the package, starts the game from its menu entry and
# purges the package again.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_test_packages $numbrel_package_packages \
    $numbrel_desktop_packages
jobs=$(nproc)

echo "== Formatting"
find app platform windows tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

echo "== Plain build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Sanitized build"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNUMBREL_SANITIZE=ON -DNUMBREL_TOOLS=OFF
cmake --build build-sanitize -j"$jobs"
# The Windows build under wine is the same with or without sanitizers; the
# desktop tests, which play the real program on a desktop, run once, above.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E "wine|desktop"

echo "== Fuzzing"
# The inputs that come from outside (the countdown's text, the settings file,
# registry values) under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer: only the three targets are built, with clang,
# and they run at the same time for 25 seconds; any fault fails the run.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DNUMBREL_FUZZ=ON -DNUMBREL_TOOLS=OFF
cmake --build build-fuzz -j"$jobs" --target numbrel_fuzz
sh tests/fuzz/run.sh build-fuzz 25

echo "== Debian package"
# Packs the plain build (the package is the same for any build type; the
# Release one is made by tools/package.sh), installs it with apt-get, starts
# the game from its menu entry under Xvfb and purges it again.
started=$(date +%s)
cmake -S . -B build -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games > /dev/null
(cd build && cpack -G DEB)
# shellcheck disable=SC2012
sh tools/check-package.sh "$(ls -t build/numbrel_*.deb | head -n 1)"
echo "== Debian package checked in $(($(date +%s) - started)) seconds"

echo "== All tests passed"
