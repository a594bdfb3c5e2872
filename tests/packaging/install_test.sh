#!/usr/bin/env bash
# cmake --install into an empty folder: every program and its files together in
# <prefix>/TavrinKT, the desktop entries pointing at the installed wizard with their icon,
# the AppStream description, and the installed
# programs running headless in practice mode without writing into their own folder.
#   install_test.sh <cmake> <build folder> <program>...
set -euo pipefail
cmake=$1
build=$2
shift 2
programs=("$@")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/opt with space"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" || {
    cat "$root/install.log"; fail "cmake --install failed"; }

folder="$prefix/TavrinKT"
for program in "${programs[@]}"; do
    [ -x "$folder/$program" ] || fail "$program is not installed in $folder"
    if ldd "$folder/$program" | grep -q "not found"; then
        ldd "$folder/$program"; fail "$program misses a library"
    fi
done
for file in tavrinkt.ini kthelp.html tavrinkt.db; do
    [ -s "$folder/$file" ] || fail "$file is not installed beside the programs"
    cmp -s "$folder/$file" "$build/bin/$file" || fail "$file differs from the build's"
done

entries="$prefix/share/applications"
grep -qxF "Exec=\"$folder/TavrinKT\"" "$entries/tavrinkt.desktop" ||
    fail "tavrinkt.desktop does not start $folder/TavrinKT: $(grep Exec "$entries/tavrinkt.desktop")"
grep -qxF "Exec=\"$folder/TavrinKT\" --simulate" "$entries/tavrinkt-practice.desktop" ||
    fail "tavrinkt-practice.desktop does not start the wizard in practice mode"
# The menu's icon in the user's icon theme, and the description software centres read.
icon="$prefix/share/icons/hicolor/scalable/apps/tavrinkt.svg"
metainfo="$prefix/share/metainfo/invalid.tavrinkt.TavrinKT.metainfo.xml"
[ -s "$icon" ] || fail "the icon is not installed in $(dirname "$icon")"
[ -s "$metainfo" ] || fail "the AppStream description is not installed in $(dirname "$metainfo")"
for entry in tavrinkt.desktop tavrinkt-practice.desktop; do
    grep -qxF "Icon=tavrinkt" "$entries/$entry" || fail "$entry does not show the icon"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entries/tavrinkt.desktop" "$entries/tavrinkt-practice.desktop"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$root/appstream.log" 2>&1 || {
        cat "$root/appstream.log"; fail "appstreamcli finds faults in the AppStream description"; }
fi

# The installed programs find their files beside them and keep out of their own folder.
before=$(ls -l --time-style=full-iso "$folder")
practice="$root/practice"
export QT_QPA_PLATFORM=offscreen
"$folder/TavrinKT" --simulate --autopilot --speed 50 --simulation-folder "$practice" \
    >"$root/wizard.log" 2>&1 || { cat "$root/wizard.log"; fail "the installed wizard did not complete"; }
"$folder/ktgain" --simulate --autopilot --speed 50 --simulation-folder "$practice" \
    >"$root/ktgain.log" 2>&1 || { cat "$root/ktgain.log"; fail "the installed ktgain did not complete"; }
grep -q "Calibration Finished" "$practice/log.txt" || fail "the wizard's log has no calibration"
grep -q "Final Gimble Gain set " "$practice/log.txt" || fail "ktgain's line is not in the log"
[ "$(ls -l --time-style=full-iso "$folder")" = "$before" ] ||
    fail "the installed programs wrote into $folder"
echo "installed and ran from $folder"
