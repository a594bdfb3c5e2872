#!/usr/bin/env bash
# The Debian package, built from the build folder with cpack: its control data and contents,
# lintian's verdict (no error, no warning beyond the package's own overrides), then its programs run as an ordinary user who cannot write into their folder (unpacked with
# dpkg-deb -x): every library resolves, the wizard plays a whole practice installation
# headless, the tools find what it wrote in the per-user data folder, and nothing is written
# beside the programs.
# Run as root on a machine without the package (a fresh CI machine), it is also installed
# for real with dpkg -i, run from the PATH, upgraded by the next build with a technician's
# port map kept, and removed; KT_DEB_SYSTEM_INSTALL=0 leaves the system alone.
#   [KT_DEB_SYSTEM_INSTALL=0] deb_test.sh <cpack> <build folder> <program>...
set -euo pipefail
cpack=$1
build=$2
shift 2
programs=("$@")
files=(kthelp.html kthelp_de.html kthelp_es.html kthelp_fr.html kthelp_nb.html tavrinkt.db)  # the help in each language
settings=/etc/tavrinkt/tavrinkt.ini  # a conffile, linked into the program folder
entries=(tavrinkt.desktop tavrinkt-practice.desktop)
icon=/usr/share/icons/hicolor/scalable/apps/tavrinkt.svg  # the menu's, the windows' and the package's
metainfo=/usr/share/metainfo/invalid.tavrinkt.TavrinKT.metainfo.xml  # for software centres
folder=/opt/tavrinkt
work=$(mktemp -d)
chmod 755 "$work"  # the ordinary user below goes through it
installed_here=0
cleanup() {
    [ $installed_here -eq 0 ] || dpkg --purge tavrinkt >/dev/null 2>&1 || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --- The package -------------------------------------------------------------------------
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/out/tavrinkt_${version}_amd64.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$work/out")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tavrinkt ] || fail "the package is named $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "the package is for $(field Architecture)"
depends=$(field Depends)
# Read off the binaries: the C library, Qt's modules and SQLCipher; and what opens the report.
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6charts6 \
    libsqlcipher xdg-utils; do
    grep -q "\b$package" <<<"$depends" || fail "Depends misses $package: $depends"
done
dpkg-deb --info "$deb" postinst | grep -q "usermod -aG dialout" ||
    fail "the postinst does not tell about the dialout group"
[ "$(dpkg-deb --info "$deb" conffiles)" = "$settings" ] ||
    fail "the conffiles are not just $settings: $(dpkg-deb --info "$deb" conffiles)"

# Debian's own checker: overridden tags (each with its reason in the package) aside, nothing.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/common.sh installs it)"
lintian --allow-root --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 &&
    ! grep -q "^[EW]: " "$work/lintian.log" || {
    cat "$work/lintian.log"; fail "lintian finds errors or warnings in the package"; }

# Contents: the programs and their files in $folder, a link to each program in /usr/bin, the
# settings in /etc/tavrinkt, the two desktop entries, a manual page per program, the
# copyright, the changelog and lintian's overrides, and nothing else.
dpkg-deb --contents "$deb" >"$work/listing"
awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "$work/listing" >"$work/contents"
expected=("./etc/" "./etc/tavrinkt/" ".$settings" "./opt/" "./opt/tavrinkt/"
          "./opt/tavrinkt/tavrinkt.ini -> $settings" "./usr/" "./usr/bin/" "./usr/share/"
          "./usr/share/applications/" "./usr/share/doc/" "./usr/share/doc/tavrinkt/"
          "./usr/share/doc/tavrinkt/changelog.gz" "./usr/share/doc/tavrinkt/copyright"
          "./usr/share/lintian/" "./usr/share/lintian/overrides/"
          "./usr/share/lintian/overrides/tavrinkt" "./usr/share/man/" "./usr/share/man/man1/"
          "./usr/share/icons/" "./usr/share/icons/hicolor/" "./usr/share/icons/hicolor/scalable/"
          "./usr/share/icons/hicolor/scalable/apps/" ".$icon" "./usr/share/metainfo/" ".$metainfo")
for program in "${programs[@]}"; do
    expected+=("./opt/tavrinkt/$program" "./usr/bin/$program -> $folder/$program"
               "./usr/share/man/man1/$program.1.gz")
    grep -q "^-rwxr-xr-x root/root .* ./opt/tavrinkt/$program$" "$work/listing" ||
        fail "$program is not an executable owned by root"
done
for file in "${files[@]}"; do expected+=("./opt/tavrinkt/$file"); done
expected+=("./opt/tavrinkt/libktcharts.so")  # the plots' module
for entry in "${entries[@]}"; do expected+=("./usr/share/applications/$entry"); done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
sort "$work/contents" | diff -u "$work/expected" - ||
    fail "the package's contents differ from the expected list (- expected, + packaged)"

# Every dependency is installed or can be installed here.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"; fail "the package's dependencies cannot be met: $depends"; }

# --- Unpacked, run by an ordinary user ----------------------------------------------------
root="$work/root"
dpkg-deb --extract "$deb" "$root"
unpacked="$root$folder"
# The unpacked tree stands for /: the program folder's link to the settings points into it.
ln -sfn "$root$settings" "$unpacked/tavrinkt.ini"
for file in "${files[@]}" tavrinkt.ini; do
    cmp -s "$unpacked/$file" "$build/bin/$file" || fail "$file differs from the build's"
done
latest=$(zcat "$root/usr/share/doc/tavrinkt/changelog.gz" | sed -n 1p)
[[ $latest == "tavrinkt ($version) "* ]] ||
    fail "the changelog's latest entry is not for $version: $latest"
grep -qxF "Exec=\"$folder/TavrinKT\"" "$root/usr/share/applications/tavrinkt.desktop" ||
    fail "tavrinkt.desktop does not start $folder/TavrinKT"
grep -qxF "Exec=\"$folder/TavrinKT\" --simulate" \
    "$root/usr/share/applications/tavrinkt-practice.desktop" ||
    fail "tavrinkt-practice.desktop does not start the wizard in practice mode"
# The menu entries, their icon and the description software centres read, as the desktop's
# own checkers see them.
for checker in desktop-file-validate appstreamcli; do
    command -v $checker >/dev/null || fail "$checker is not installed (scripts/common.sh installs it)"
done
desktop-file-validate "$root"/usr/share/applications/*.desktop >"$work/entries.log" 2>&1 &&
    [ ! -s "$work/entries.log" ] || { cat "$work/entries.log"; fail "desktop-file-validate finds faults"; }
for entry in "${entries[@]}"; do
    grep -qxF "Icon=$(basename "$icon" .svg)" "$root/usr/share/applications/$entry" ||
        fail "$entry does not show the icon $(basename "$icon" .svg)"
done
grep -q "<svg " "$root$icon" || fail "the icon $icon is no drawing"
appstreamcli validate --no-net "$root$metainfo" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log"; fail "appstreamcli finds faults in $metainfo"; }
grep -q "<launchable type=\"desktop-id\">${entries[0]}</launchable>" "$root$metainfo" ||
    fail "$metainfo does not launch ${entries[0]}"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$root$metainfo" ||
    fail "$metainfo does not name the release $version"

check_libraries() {
    for program in "${programs[@]}"; do
        if ldd "$1/$program" | grep -q "not found"; then
            ldd "$1/$program"; fail "$1/$program misses a library"
        fi
    done
}
check_libraries "$unpacked"
# The plots' module, loaded when the wizard nears the tuning page, brings Qt Charts; the
# programs themselves start without it.
ldd "$unpacked/libktcharts.so" >"$work/module.ldd"
grep -q libQt6Charts "$work/module.ldd" || fail "libktcharts.so does not use Qt Charts"
! grep "not found" "$work/module.ldd" || fail "libktcharts.so misses a library"
for program in "${programs[@]}"; do
    readelf -d "$unpacked/$program" >"$work/needed"
    ! grep -q libQt6Charts "$work/needed" || fail "$program loads Qt Charts at its start"
done

# Root writes anywhere, so as root the programs run as nobody; otherwise the folder is made
# read-only, as the installed one is for its users.
if [ "$(id -u)" -eq 0 ]; then
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    owner=nobody:nogroup
    # Qt Serial Port locks a port with a file in /run/lock. One left there by a root program
    # that was killed cannot be removed by nobody, and the pseudo-terminal that gets its number
    # would be "in use by another program"; so nobody gets a lock folder of its own.
    locks=$(readlink -f /var/lock)
    if unshare --mount mount -t tmpfs -o mode=1777 tmpfs "$locks" 2>/dev/null; then
        runner=(unshare --mount sh -c 'mount -t tmpfs -o mode=1777 tmpfs "$0" &&
                exec "$@"' "$locks" "${runner[@]}")
    fi
else
    chmod -R a-w "$unpacked"
    runner=()
    owner=
fi
home="$work/home"
mkdir -m 700 "$home" "$work/runtime"
[ -z "$owner" ] || chown "$owner" "$home" "$work/runtime"
data="$home/.local/share/TavrinKT"
as_user() {
    "${runner[@]}" env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
        XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$@"
}
listing() { find "$1" -printf '%p %s %T@ %m\n' | sort; }

# Plays a whole installation with the wizard from $1 (a folder, or empty for the PATH), then
# the two tools on what it left in the per-user data folder.
practise() {
    local at=${1:+$1/}
    rm -rf "$home/.local"
    # Not practising: the wizard's first window, its wire journal started in the data folder.
    as_user "${at}TavrinKT" --exit-after-first-window >"$work/first.log" 2>&1 || {
        cat "$work/first.log"; fail "${at}TavrinKT did not show its first window"; }
    grep -q " start TavrinKT " "$data/wire.log" 2>/dev/null ||
        fail "the wizard did not start its wire journal in $data"
    as_user "${at}TavrinKT" --simulate --autopilot --speed 50 >"$work/wizard.log" 2>&1 || {
        cat "$work/wizard.log"; fail "${at}TavrinKT did not complete a practice installation"; }
    local practice="$data/simulation"
    grep -q "Calibration Finished" "$practice/log.txt" || fail "the wizard's log has no calibration"
    ! grep "Tuning plots not shown" "$practice/log.txt" || fail "the wizard found no charts module"
    grep -q "data:image/svg+xml" "$practice"/report-*.html || fail "the wizard's report has no plots"
    [ -s "$practice/comms.ini" ] || fail "the wizard wrote no comms.ini into $practice"
    ls "$practice"/report-*.html >/dev/null || fail "the wizard wrote no report into $practice"
    for tool in ktchannel ktgain; do
        as_user "${at}$tool" --simulate --autopilot --speed 50 >"$work/$tool.log" 2>&1 || {
            cat "$work/$tool.log"; fail "$tool did not complete on the wizard's comms.ini"; }
    done
    grep -q "Final Gimble Gain set " "$practice/log.txt" || fail "ktgain's line is not in the log"
}

before=$(listing "$unpacked")
practise "$unpacked"
[ "$(listing "$unpacked")" = "$before" ] || fail "the programs wrote into their own folder"
echo "unpacked and ran from $unpacked as $(as_user id -un)"

# --- Installed into the system --------------------------------------------------------------
if [ "${KT_DEB_SYSTEM_INSTALL:-1}" = 0 ] || [ "$(id -u)" -ne 0 ]; then
    echo "not installed into the system (only as root, unless KT_DEB_SYSTEM_INSTALL=0)"
    exit 0
fi
if dpkg-query -W tavrinkt >/dev/null 2>&1 || [ -e "$folder" ] || [ -e "$settings" ]; then
    echo "tavrinkt is already installed here: not installed again (a real installation is left alone)"
    exit 0
fi
installed_here=1
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i failed"; }
grep -q "usermod -aG dialout" "$work/dpkg.log" || fail "dpkg -i did not tell about dialout"
for program in "${programs[@]}"; do
    [ "$(readlink -f "/usr/bin/$program")" = "$folder/$program" ] ||
        fail "/usr/bin/$program does not lead to $folder/$program"
done
check_libraries "$folder"
before=$(listing "$folder")
practise ""
[ "$(listing "$folder")" = "$before" ] || fail "the installed programs wrote into $folder"
[ "$(readlink -f "$folder/tavrinkt.ini")" = "$settings" ] ||
    fail "$folder/tavrinkt.ini does not lead to $settings"

# A technician maps COM5 to the adapter, then the next build is installed over this one.
map="COM5=/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_KT0001-if00-port0"
sed -i "/^\[ports\]/a $map" "$settings"
next_version="$version.1"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/next" \
    -D CPACK_DEBIAN_PACKAGE_VERSION="$next_version" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"; fail "cpack failed on the next build"; }
dpkg -i "$work/next/tavrinkt_${next_version}_amd64.deb" </dev/null >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log"; fail "dpkg -i of the next build over this one failed"; }
[ "$(dpkg-query -W -f='${Version}' tavrinkt)" = "$next_version" ] || fail "the upgrade did not happen"
grep -qxF "$map" "$folder/tavrinkt.ini" || fail "the upgrade lost the technician's port map"

# Removed, the settings stay for a later installation; purged, they go too.
dpkg -r tavrinkt >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r failed"; }
[ ! -e "$folder" ] && [ ! -e /usr/bin/TavrinKT ] ||
    fail "dpkg -r left $folder or /usr/bin/TavrinKT behind"
grep -qxF "$map" "$settings" || fail "dpkg -r removed the technician's port map"
dpkg --purge tavrinkt >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
installed_here=0
[ ! -e "$(dirname "$settings")" ] || fail "dpkg --purge left $(dirname "$settings") behind"
echo "installed with dpkg -i, ran from the PATH, upgraded keeping the port map, removed and purged"
