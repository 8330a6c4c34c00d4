#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop would find there, then
# packages it with cpack and reads the Debian package back:
#   scripts/check-install.sh BUILD_DIR VERSION
# Run by CTest as test_install (VERSION is the project's). Exits non-zero at the first fault.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

# The program answers from PATH, and names the project's version.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$prefix/bin:$PATH" brindle --version)
[[ "$answer" == "Brindle $version (v$version-"* ]] || fail "brindle --version said \"$answer\", expected $version"

# The updater replaces the program's own folder as a whole: it must sit in that folder, and the
# folder must hold nothing but the two programs.
program_dir=$(dirname "$(readlink -f "$prefix/bin/brindle")")
[ "$program_dir" != "$prefix/bin" ] || fail "the program's folder is bin/ itself, which the updater would replace"
[ -x "$program_dir/brindlebrowser_updater" ] || fail "no brindlebrowser_updater beside $program_dir/brindle"
contents=$(cd "$program_dir" && ls -A | tr '\n' ' ')
[ "$contents" = "brindle brindlebrowser_updater " ] || fail "the program's folder holds: $contents"

desktop="$prefix/share/applications/brindle.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejected $desktop"
grep -qx 'Exec=brindle %U' "$desktop" || fail "$desktop does not start brindle with %U"
grep -qx 'Icon=brindle' "$desktop" || fail "$desktop names no brindle icon"
for scheme in x-scheme-handler/http x-scheme-handler/https text/html; do
  grep -q "^MimeType=.*$scheme;" "$desktop" || fail "$desktop does not claim $scheme"
done
appstreamcli validate --no-net "$prefix/share/metainfo/brindle.metainfo.xml" >/dev/null \
  || fail "appstreamcli rejected the metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/brindle.metainfo.xml")"

# The settings' Default browser row runs this; it fails (exit 2) unless the desktop file is
# found and its Exec program is on PATH.
desktop_env=(env -u DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION HOME="$work/home"
             XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/home/.local/share" XDG_DATA_DIRS="$prefix/share"
             PATH="$prefix/bin:$PATH")
mkdir -p "$work/home" "$work/config"
"${desktop_env[@]}" xdg-settings set default-web-browser brindle.desktop || fail "xdg-settings could not make brindle.desktop the default"
[ "$("${desktop_env[@]}" xdg-settings get default-web-browser)" = brindle.desktop ] || fail "xdg-settings did not keep brindle.desktop"

# Each icon of the set is a PNG of the size its folder names (the width and height of its IHDR).
for side in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${side}x$side/apps/brindle.png"
  size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "${side}x$side" ] || fail "$icon is $size"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/brindle.svg" ] || fail "no scalable icon"

# The Debian package: readable, and depending on the web engine and the QML modules it loads.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/brindle_"$version"_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6webenginecore6 libqt6webenginequick6 qml6-module-qtwebengine qml6-module-qtquick-controls; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package: $depends"
done
dpkg-deb --contents "$deb" >"$work/contents"
grep -Eq ' ./usr/lib/([^/]+/)?brindle/brindlebrowser_updater$' "$work/contents" || fail "the package has no updater beside the program"
echo "check-install: $deb installs and validates"
