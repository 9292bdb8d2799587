#!/bin/sh
# Installs what Numbrel needs, builds it twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test headless, the
# Windows system-information tests under wine included.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_test_packages $numbrel_desktop_packages
jobs=$(nproc)

if command -v clang-format > /dev/null; then
    echo "== Formatting"
    find app platform windows tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror
fi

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

echo "== All tests passed"
