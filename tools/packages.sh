# SPDX-FileCopyrightText: 2026 Tamblor
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages Numbrel needs to build, run and test. Sourced by run.sh
# and test.sh; installs what is missing, as root or through sudo.

# libx11-dev and libxdamage-dev are for the start-up benchmark (bench/);
# gettext's msgfmt translates the desktop entry and the AppStream file.
numbrel_packages="cmake make g++ qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libx11-dev
    libxdamage-dev qt6-tools-dev qt6-l10n-tools gettext fonts-liberation fonts-dejavu-core"
# The tests themselves: Qt's own texts in every language the game speaks,
# and a face for the Chinese, Japanese and Korean texts (a desktop set up for
# those languages has one; DejaVu Sans draws the Arabic and the Hebrew). The
# game for Windows finds the same faces under wine, which takes them from
# fontconfig (tests/wine/systemlook.sh).
numbrel_test_packages="qt6-translations-l10n fonts-wqy-microhei"
# What the test command checks with only on the machine's own release: it
# builds with Ninja, Clang and lld, each in the version that this release of
# Debian makes its default (the packages clang, lld and libclang-rt-dev name
# it); Clang also builds the fuzz targets, and libclang-rt-dev holds their
# libFuzzer and the sanitizer runtimes, which clang only recommends. The format
# is checked with clang-format 19, which Debian 12 and 13 both have: version 14
# lays out requires clauses and attributes differently and cannot be told not
# to. llvm holds the symbolizer that names the functions in the sanitizers'
# reports, which their suppressions match (Debian 13's clang no longer brings
# it). ccache keeps what was compiled for the next run. mingw-w64 and wine for
# the Windows build, nsis for its setup program, fonts-wine for wine's own
# fonts; dpkg-dev (in the packages below) fetches Qt's source for Windows;
# imagemagick and icoutils put its icon together and read its resources back;
# osslsigncode signs it, with a certificate openssl makes for the tests.
# reuse for the licences, debootstrap for the Debian 13
# stage (tools/debian13.sh), git for the source's dates and files.
numbrel_check_packages="clang lld libclang-rt-dev llvm ninja-build clang-format-19 ccache
    mingw-w64 wine64 nsis fonts-wine imagemagick icoutils osslsigncode openssl reuse debootstrap
    git"
# Making the Debian package (dpkg-shlibdeps works out its dependencies).
numbrel_package_packages="dpkg-dev file"
# Checking it: lintian, its desktop entry and AppStream metadata, the entry
# read in several languages as a desktop reads it (GLib, through python3-gi),
# the man page (man-db), the game's hardening (hardening-check, in
# devscripts), where two builds differ how (diffoscope), and starting it from
# its menu entry (Xvfb).
numbrel_package_check_packages="lintian desktop-file-utils appstream python3-gi man-db devscripts
    diffoscope-minimal xvfb xdotool x11-utils"
# The desktop tests (tests/desktop): a window manager, a bus for screen
# readers, the tools that press keys and read windows, and Pango to measure
# titles as openbox does; for the Wayland run, a compositor and Qt's wayland
# platform; for the game played by ear, the screen reader Orca and the speech
# it talks through (without their recommends: no sound server, no braille),
# and the sources of the locale that it makes for a desktop in Spanish (the
# Spanish voice is in espeak-ng-data, which espeak-ng brings).
numbrel_desktop_packages="xvfb openbox xdotool x11-utils dbus at-spi2-core python3-gi
    gir1.2-atspi-2.0 gir1.2-pango-1.0 weston qt6-wayland orca speech-dispatcher espeak-ng
    speech-dispatcher-espeak-ng locales"

# Everything the test command (tools/test.sh) uses.
numbrel_test_all_packages="$numbrel_packages $numbrel_test_packages $numbrel_check_packages
    $numbrel_package_packages $numbrel_package_check_packages $numbrel_desktop_packages"

numbrel_install() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    $as_root apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q --no-install-recommends $missing
}
