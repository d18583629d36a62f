#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr, checks the tree, validates the
# desktop entry and the AppStream metadata, and runs the installed program offscreen with no
# display and no --resources: it has to find its resources from where it was installed.
#   install-test.sh BUILD_DIR APP_ID BINDIR DATADIR MANDIR
set -euo pipefail
build=$1 id=$2 bindir=$3 datadir=$4 mandir=$5
tmp=$(mktemp -d /tmp/skinshelf-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
}
root=$tmp/root/usr

for f in "$bindir/skinshelf" "$datadir/skinshelf/strings.json" "$datadir/skinshelf/data.json" \
  "$datadir/applications/$id.desktop" "$datadir/metainfo/$id.metainfo.xml" "$mandir/man1/skinshelf.1"; do
  [ -s "$root/$f" ] || fail "missing $f"
done
[ -x "$root/$bindir/skinshelf" ] || fail "$bindir/skinshelf is not executable"
[ ! -e "$root/$bindir/skinshelf-content" ] || fail "the maintainers' content tool was installed"
[ ! -e "$root/$datadir/skinshelf/strings" ] || fail "the string fragments were installed beside their merge"

# Each icon is a PNG of its folder's size (the width and height in the IHDR chunk).
for size in 48 128 256 512; do
  icon="$root/$datadir/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$icon" ] || fail "missing icon $icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/install-deps installs it)"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/install-deps installs it)"
desktop-file-validate "$root/$datadir/applications/$id.desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=skinshelf %F' "$root/$datadir/applications/$id.desktop" || fail "the desktop entry does not pass files"
# The window's class (set by platform/window) is the app id, so the desktop finds the entry.
grep -qx "StartupWMClass=$id" "$root/$datadir/applications/$id.desktop" || fail "StartupWMClass is not $id"
appstreamcli validate --no-net "$root/$datadir/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 || {
  cat "$tmp/appstream.log" >&2
  fail "the AppStream metadata does not validate"
}

program=$root/$bindir/skinshelf
export ASAN_OPTIONS=detect_leaks=0
version=$("$program" --version)
[[ "$version" =~ ^skinshelf\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version printed '$version'"
grep -q "skinshelf" "$root/$mandir/man1/skinshelf.1" || fail "the manual page is empty"

# A scripted run of the installed program: offscreen, no display variable, no --resources.
cat >"$tmp/shot.script" <<SCRIPT
wait 1.5
expect-scene Menu
screenshot $tmp/menu.png
SCRIPT
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SKINSHELF_RESOURCES SDL_VIDEODRIVER=offscreen \
  HOME="$tmp/home" XDG_STATE_HOME="$tmp/state" XDG_DATA_HOME="$tmp/data" \
  "$program" --script "$tmp/shot.script" >"$tmp/run.log" 2>&1
status=$?
set -e
if grep -q "cannot create an OpenGL 3.3 core context" "$tmp/run.log"; then
  cat "$tmp/run.log"
  exit 77 # no GL here: skipped
fi
[ $status -eq 0 ] || {
  cat "$tmp/run.log" >&2
  fail "the installed program's scripted run failed ($status)"
}
[ -s "$tmp/menu.png" ] || fail "no screenshot"
read -r w h < <(od -An -tu1 -j16 -N8 "$tmp/menu.png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
[ "$w" = 540 ] && [ "$h" = 960 ] || fail "the screenshot is ${w}x${h}, not 540x960"
[ -s "$tmp/state/skinshelf/skinshelf.log" ] || fail "the run wrote no log into XDG_STATE_HOME"
echo "install test: the installed tree validates and its program ran offscreen"
