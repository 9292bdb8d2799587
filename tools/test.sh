#!/bin/sh
# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Numbrel needs, builds it twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test headless: the game
# built for Windows, its tests, setup program and a game under wine
# (tools/windows.sh), the desktop tests under a
# private X server, a Wayland compositor and a screen reader, the fuzz targets
# under libFuzzer, the commands that INSTALL.md and CONTRIBUTING.md give for
# a plain build; then packs the game for Debian, checks the package as a
# distribution would, installs it, starts the game from its menu entry and
# purges it again. On Debian 12 it also runs this whole command once more in
# a Debian 13 root (tools/debian13.sh).
#
# Each part is a stage. A stage that fails does not stop the others: every
# stage runs and reports, and the command ends with a table of the stages,
# each passed or failed with its seconds; it fails when any stage failed.
set -eu
cd "$(dirname "$0")/.."

# Run by root, the command works in one folder for every clone,
# /run/numbrel/source, mounted there in a mount namespace of its own (no
# other process sees it, and it goes when the command ends). Clang's
# precompiled headers record the folders they were made in, and the compiler
# cache below finds a compilation that used one only where they are the same.
fixed=/run/numbrel/source
if [ "$(id -u)" -eq 0 ] && [ "$PWD" != "$fixed" ] && unshare --mount true 2> /dev/null; then
    mkdir -p "$fixed"
    # shellcheck disable=SC2016 # expanded by the inner shell
    exec unshare --mount --propagation private \
        sh -c 'mount --bind "$1" "$2" && cd "$2" && shift 2 && exec sh tools/test.sh "$@"' \
        sh "$PWD" "$fixed" "$@"
fi
# A build folder configured in another folder is configured afresh.
for folder in build build-sanitize build-windows build-release; do
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$folder/CMakeCache.txt" 2> /dev/null || true)
    [ -z "$home" ] || [ "$home" = "$PWD" ] || rm -rf "$folder"
done
started=$(date +%s)
# In the Debian 13 stage (tools/debian13.sh), the command's second run on
# the machine, the stages that only build the game once more, to run the
# commands the documents give, say so and are skipped: the first run ran
# them, and on a fresh machine with two cores they would hold up the whole
# command past its hour.
second_run=${NUMBREL_SECOND_RUN:-}
. tools/packages.sh
# shellcheck disable=SC2086
numbrel_install $numbrel_test_all_packages
jobs=$(nproc)
stages=build/stages
rm -rf "$stages"
mkdir -p "$stages"

# The builds of the game and its tests are cached (ccache), for every clone
# on the machine: the source folder is taken out of what identifies a
# compilation, so that a fresh clone elsewhere finds what another compiled.
# The cache is capped. The Debian package compiles afresh.
if [ -z "${CCACHE_DIR:-}" ]; then
    CCACHE_DIR=/var/cache/numbrel/ccache
    [ -w /var/cache ] || CCACHE_DIR=$HOME/.cache/numbrel/ccache
fi
mkdir -p "$CCACHE_DIR"
CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G}
# Precompiled headers are cached too when their time stamps and the macros
# they were made with are left out of the account (ccache's manual).
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR CCACHE_BASEDIR CCACHE_NOHASHDIR CCACHE_MAXSIZE CCACHE_SLOPPINESS
ccache --zero-stats > /dev/null

# Qt for Windows, built once per machine, takes longer than anything else
# here: it starts now, beside all the rest, and the Windows stage waits for
# it: the lock is held until this build ends.
exec 8> "$stages/qt-windows.lock"
flock 8
sh tools/windows.sh --qt > "$stages/qt-windows.log" 2>&1 &
exec 8>&-

# stage ID TITLE COMMAND...: runs one stage, its output where the caller
# sends it, and notes its result and seconds for the table.
stage() {
    id=$1
    shift
    echo "$1" > "$stages/$id.title"
    echo "== $1"
    shift
    begun=$(date +%s)
    status=0
    # In a job of its own, so that the stage stops at its first failing
    # command while this script goes on.
    ("$@") &
    wait $! || status=$?
    echo "$status $(($(date +%s) - begun))" > "$stages/$id.result"
    return 0
}

# The stages that spend most of their time waiting, on wine, on a desktop, on
# a screen reader or on apt-get, run beside the builds and are collected at
# the end. They watch the clock (the countdown, windows that must appear in
# time), so where allowed they run at a higher priority than the builds.
boost=no
[ "$(id -u)" -ne 0 ] || boost=-5
beside() { # ID TITLE COMMAND...
    (
        [ "$boost" = no ] || renice -n "$boost" -p "$(sh -c 'echo $PPID')" > /dev/null
        stage "$@"
    ) > "$stages/$1.log" 2>&1 &
    echo $! > "$stages/$1.pid"
}
collect() { # ID
    wait "$(cat "$stages/$1.pid")" || true
    cat "$stages/$1.log"
}
trap 'wait 2> /dev/null || true' EXIT

formatting() {
    find app system toolkit game tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format-19 --dry-run --Werror
    # Each layer sees only its own headers and those of the layers below it
    # (CONTRIBUTING.md: Where code goes); a relative path would go round that.
    if grep -rn --include='*.cpp' --include='*.h' '^#include "[^"]*\.\./' app game toolkit system; then
        echo "an include by a relative path: include by the layer's own folder" >&2
        return 1
    fi
}
stage format "Formatting" formatting

# Every file says under which licence it is, and the licences' texts are in
# LICENSES/.
stage licences "Licences" reuse lint

# On Debian 12, this whole command once more on Debian 13, in a root of its
# own; at the builds' priority.
stage debian13 "Debian 13" sh tools/debian13.sh > "$stages/debian13.log" 2>&1 &
echo $! > "$stages/debian13.pid"

# Both builds: Ninja; Clang, which gains most from the precompiled Qt headers
# (cmake/buildspeed.cmake); lld; and line tables for debug information,
# which is what the sanitizers' stack traces use.
set -- -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld

plain_build() {
    cmake -S . -B build "$@" -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
    cmake --build build -j"$jobs"
}
stage build "Plain build" plain_build "$@"

# Beside the rest: Windows, the desktop tests and the package. For Windows,
# the System Info lookup on its own, then the whole game: built with Qt for
# Windows (made once per machine), its tests run under wine, its setup
# program made, installed, played and uninstalled (tools/windows.sh); last, a
# game followed by a UI Automation client under wine 10, in the Debian 13
# root once the Debian 13 stage has made it (tests/wine/focus.sh).
windows() {
    ctest --test-dir build/tests/sysinfo -R '^sysinfo_wine$' --no-tests=error --output-on-failure
    # What the build of Qt started first said, once it has ended; should it
    # have failed, the next step builds Qt again.
    flock "$stages/qt-windows.lock" true
    cat "$stages/qt-windows.log"
    sh tools/windows.sh build-windows
    sh tools/debian13.sh --wine10 build-windows
}
beside wine "Windows, under wine" windows
beside desktop "Desktop tests on X11" ctest --test-dir build/tests/desktop \
    -R '^desktop$' --no-tests=error --output-on-failure
beside wayland "Desktop test on Wayland" ctest --test-dir build/tests/desktop \
    -R '^desktop_wayland$' --no-tests=error --output-on-failure
beside screenreader "Played by ear with Orca" ctest --test-dir build/tests/desktop \
    -R '^desktop_screenreader$' --no-tests=error --output-on-failure
# The README's command to start the game, read out of the README and run as
# a newcomer runs it, on a private desktop, until the main window shows; it
# builds the game in build-release/ as it does for a player. Then the
# start-up benchmark, as docs/testing.md gives it, in that build: the
# command is tried, and its figures on a busy machine mean nothing. It
# starts once Qt for Windows is built, and yields to the other stages, as
# the documented commands do below: on a machine with two cores its build
# would otherwise hold up Qt's, which the whole command waits for.
readme_command() {
    if [ -n "$second_run" ]; then
        echo "The README's command skipped: the test command's first run on this machine ran it"
        return 0
    fi
    flock "$stages/qt-windows.lock" true
    renice -n 10 -p "$(sh -c 'echo $PPID')" > /dev/null
    sh tests/desktop/run.sh --readme "$PWD"
    sh tests/documented_commands.sh docs/testing.md "The start-up benchmark" > build/benchmark.sh
    sh -eu build/benchmark.sh
}
beside readme "The README's command" readme_command
# Makes the Debian package as tools/package.sh does (with Debian's hardening
# flags), checks it with lintian, installs it with apt-get,
# starts the game from its menu entry under Xvfb and purges it again; then
# builds it a second time elsewhere and checks that the two are the same to
# the byte. Both builds compile afresh: a compiler cache writes other paths
# into the debugging information than the compiler does, and the program's
# build ID with them.
debian_package() {
    sh tools/package.sh build-package \
        > build/package-build.log 2>&1 || {
        cat build/package-build.log
        return 1
    }
    deb=$(ls build-package/numbrel_*.deb)
    sh tools/check-package.sh "$deb"
    sh tools/check-reproducible.sh "$deb"
}
beside package "Debian package" debian_package

stage offscreen "Offscreen tests" ctest --test-dir build --output-on-failure -j"$jobs" \
    -E '^(sysinfo_wine|desktop.*)$'

# With the fuzz targets as libFuzzer programs: they replay their seed corpus
# as tests here, and are the fuzzers below.
sanitized() {
    cmake -S . -B build-sanitize "$@" -DNUMBREL_SANITIZE=ON -DNUMBREL_TOOLS=OFF -DNUMBREL_FUZZ=ON
    cmake --build build-sanitize -j"$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
        ctest --test-dir build-sanitize --output-on-failure -j"$jobs" \
        -E '^(sysinfo_wine|desktop.*)$'
}
stage sanitized "Sanitized build and tests" sanitized "$@"

# The inputs that come from outside (the countdown's text, the settings file,
# registry values) under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer: the three targets run at the same time for 25
# seconds; any fault fails the run.
stage fuzzing "Fuzzing" sh tests/fuzz/run.sh build-sanitize 25

# The commands INSTALL.md and CONTRIBUTING.md give for a plain build, read
# out of them (tests/documented_commands.sh) and run as written, each guide
# in a copy of the work tree of its own, so that their build folders and
# what their commands write stay out of this one; the compiler cache serves
# them. Around them: INSTALL.md's apt-get line names the packages that
# tools/packages.sh lists, the install holds the files INSTALL.md lists,
# and lupdate and the redrawing leave the translations and pictures as
# they are. Their builds yield to the others (nice): on a machine with two
# cores they would otherwise hold up the build of Qt for Windows, which the
# whole command waits for.
documented() {
    if [ -n "$second_run" ]; then
        echo "Documented commands skipped: the test command's first run on this machine ran them"
        return 0
    fi
    renice -n 19 -p "$(sh -c 'echo $PPID')" > /dev/null
    copies=$PWD/build-documented
    rm -rf "$copies"
    mkdir -p "$copies"
    # run_section GUIDE HEADING: that section's commands, in the guide's copy.
    run_section() {
        echo ">> $1.md: $2"
        sh tests/documented_commands.sh "$1.md" "$2" > "$copies/commands.sh"
        sed 's/^/$ /' "$copies/commands.sh"
        (cd "$copies/$1" && CMAKE_CXX_COMPILER_LAUNCHER=ccache sh -eu "$copies/commands.sh")
    }
    for guide in INSTALL CONTRIBUTING; do
        mkdir "$copies/$guide"
        git ls-files -z --cached --others --exclude-standard |
            xargs -0 tar --ignore-failed-read -cf - 2> /dev/null | tar -xf - -C "$copies/$guide"
    done

    sh tests/documented_commands.sh INSTALL.md "On Debian" |
        sed -n 's/^sudo apt-get install //p' | tr ' ' '\n' | sort > "$copies/documented-packages"
    # shellcheck disable=SC2086 # the lists' words
    (. tools/packages.sh && printf '%s\n' $numbrel_packages $numbrel_test_packages) |
        sort > "$copies/listed-packages"
    diff -u "$copies/listed-packages" "$copies/documented-packages" || {
        echo "INSTALL.md's apt-get line is not what tools/packages.sh lists" >&2
        return 1
    }
    run_section INSTALL "Build and test"
    run_section INSTALL "Install"
    sh tests/documented_commands.sh INSTALL.md "What is installed where" text | sort \
        > "$copies/documented-files"
    (cd "$copies/INSTALL/staging" && find . ! -type d | sed 's/^\.//' | sort) \
        > "$copies/installed-files"
    diff -u "$copies/documented-files" "$copies/installed-files" || {
        echo "cmake --install installs other files than INSTALL.md lists" >&2
        return 1
    }

    run_section CONTRIBUTING "The loop"
    run_section CONTRIBUTING "Translations"
    run_section CONTRIBUTING "Pictures"
    for folder in translations po resources; do
        diff -r "$folder" "$copies/CONTRIBUTING/$folder" || {
            echo "CONTRIBUTING.md's commands changed $folder/" >&2
            return 1
        }
    done
}
stage documented "Documented commands" documented

for id in debian13 wine desktop wayland screenreader readme package; do
    collect $id
done
trap - EXIT

echo "== Compiler cache"
ccache --show-stats | sed -n '/^Cacheable/,/^Local/p' | grep -Ei 'hits|misses' || true

echo "== Stages"
failed=0 count=0
for id in format licences build offscreen sanitized fuzzing documented debian13 wine desktop \
    wayland screenreader readme package; do
    title=$(cat "$stages/$id.title" 2> /dev/null || echo "$id")
    if read -r status seconds < "$stages/$id.result" 2> /dev/null && [ "$status" -eq 0 ]; then
        result=passed
    else
        result=FAILED seconds=${seconds:-?} failed=$((failed + 1))
    fi
    count=$((count + 1))
    printf '%-28s %-7s %5s s\n' "$title" "$result" "$seconds"
    seconds=""
done
total=$(($(date +%s) - started))
if [ "$failed" -ne 0 ]; then
    echo "== $failed of $count stages FAILED, in $total seconds"
    exit 1
fi
echo "== All $count stages passed in $total seconds"
