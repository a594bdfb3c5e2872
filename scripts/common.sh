# Shared by run.sh and test.sh: install what is missing, configure and build.

KT_PACKAGES=(build-essential cmake ninja-build pkg-config ccache
             qt6-base-dev qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev libgl1-mesa-dev
             qt6-svg-dev
             qt6-tools-dev qt6-l10n-tools qt6-translations-l10n  # translations: Linguist, Qt's own
             python3          # the translations test reads lupdate's and lrelease's reports
             libsqlcipher-dev libgtest-dev libgmock-dev
             libarchive-dev   # the support file's zip
             dbus-daemon      # the tests start a private bus for the fake desktop services
             dpkg-dev file    # the Debian package: dpkg-shlibdeps, and file for CPack
             help2man lintian   # its manual pages, and Debian's checker in its test
             appstream desktop-file-utils  # the package test checks its AppStream file and menu entries
             xdg-utils          # the package depends on it: its test installs it with dpkg -i
             librsvg2-bin)      # a second SVG renderer the report's pictures are checked with
KT_BUILD_DIR=${KT_BUILD_DIR:-build}

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

ensure_packages() {
    local missing=()
    for p in "${KT_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "All needed packages are installed."
        return
    fi
    say "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build [dir] [build type] [extra cmake arguments...]
build() {
    local dir=${1:-$KT_BUILD_DIR} type=${2:-Release}
    shift $(( $# < 2 ? $# : 2 ))
    say "Building in $dir ($type)"
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
    if [ -n "${KT_TARGETS:-}" ]; then
        cmake --build "$dir" --target $KT_TARGETS
    else
        cmake --build "$dir"
    fi
}

has_display() { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }
