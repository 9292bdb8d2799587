#!/bin/sh
# Installs what Numbrel needs, builds it twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test headless, the
# Windows system-information tests under wine included.
set -eu
cd "$(dirname "$0")/.."
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_packages $numbrel_test_packages
jobs=$(nproc)

echo "== Formatting"
find app platform windows tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

# Both builds: Ninja; Clang, which gains most from the precompiled Qt headers
# (cmake/buildspeed.cmake); lld; and line tables for debug information,
# which is what the sanitizers' stack traces use.
set -- -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld

echo "== Plain build"
cmake -S . -B build "$@"

# The Windows test builds its own programs (tests/wine) and spends most of its
# minute waiting on wine, the same in both builds: run it once, beside the
# builds, and collect it at the end. Its own folder keeps its CTest logs apart.
ctest --test-dir build/tests/sysinfo -R '^sysinfo_wine$' --no-tests=error \
    --output-on-failure > build/sysinfo_wine.log 2>&1 &
wine=$!
trap 'wait "$wine" 2> /dev/null || true' EXIT

cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" -E '^sysinfo_wine$'

echo "== Sanitized build"
cmake -S . -B build-sanitize "$@" -DNUMBREL_SANITIZE=ON -DNUMBREL_TOOLS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -E '^sysinfo_wine$'

echo "== Windows build under wine"
status=0
wait "$wine" || status=$?
trap - EXIT
cat build/sysinfo_wine.log
[ "$status" -eq 0 ]

echo "== All tests passed"
