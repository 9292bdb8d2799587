# Debian packages Numbrel needs to build, run and test. Sourced by run.sh
# and test.sh; installs what is missing, as root or through sudo.

numbrel_packages="cmake make g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation fonts-dejavu-core"
# The test command builds with Ninja, Clang and lld, and checks the format
# with clang-format (14, as .clang-format expects).
numbrel_test_packages="xvfb xauth mingw-w64 wine64 clang-format ninja-build clang lld
    libclang-rt-dev"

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
