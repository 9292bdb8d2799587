#!/bin/sh
# Installs what Numbrel needs, builds it twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test headless: the
# Windows system-information tests under wine, the desktop tests under a
# private X server, the fuzz targets under libFuzzer; then packs the game for
# Debian, installs the package, starts the game from its menu entry and
# purges the package again.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_test_packages $numbrel_package_packages \
    $numbrel_desktop_packages
jobs=$(nproc)

echo "== Formatting"
find app platform windows tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

# Both builds: Ninja; Clang, which gains most from the precompiled Qt headers
# (cmake/buildspeed.cmake); lld; and line tables for debug information,
# which is what the sanitizers' stack traces use.
set -- -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld-14

# Two tests spend most of their time waiting, on wine or on a desktop, and
# are the same in both builds: each runs once, beside the builds, and is
# collected at the end, from a folder of its own that keeps its CTest logs
# apart.
background() { # name, build folder, test regex
    ctest --test-dir "$2" -R "$3" --no-tests=error --output-on-failure > "$2/$1.log" 2>&1 &
    eval "$1=\$!"
}
collect() { # name, build folder
    echo "== $1"
    status=0
    wait "$(eval echo "\$$1")" || status=$?
    cat "$2/$1.log"
    [ "$status" -eq 0 ]
}

echo "== Plain build"
cmake -S . -B build "$@"
background wine build/tests/sysinfo '^sysinfo_wine$'
trap 'wait 2> /dev/null || true' EXIT
cmake --build build -j"$jobs"
background desktop build/tests/desktop '^desktop$'
ctest --test-dir build --output-on-failure -j"$jobs" -E '^(sysinfo_wine|desktop)$'

echo "== Sanitized build"
cmake -S . -B build-sanitize "$@" -DNUMBREL_SANITIZE=ON -DNUMBREL_TOOLS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^(sysinfo_wine|desktop)$'

echo "== Fuzzing"
# The inputs that come from outside (the countdown's text, the settings file,
# registry values) under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer: only the three targets are built, with clang,
# and they run at the same time for 25 seconds; any fault fails the run.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
    -DNUMBREL_FUZZ=ON -DNUMBREL_TOOLS=OFF
cmake --build build-fuzz -j"$jobs" --target numbrel_fuzz
sh tests/fuzz/run.sh build-fuzz 25

collect wine build/tests/sysinfo
collect desktop build/tests/desktop
trap - EXIT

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
