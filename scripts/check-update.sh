#!/usr/bin/env bash
# An update from one real build to the next, as a user lives it:
#   scripts/check-update.sh BUILD_DIR VERSION NEXT_VERSION
# Installs the build (VERSION) into a temporary prefix, packs the build's next release
# (next-release/brindle, NEXT_VERSION: see tests/app/CMakeLists.txt) with pack-release.sh, serves
# it with serve-service.sh and starts the installed browser offscreen against that service. Its
# own Updates screen checks, downloads and installs the release (the clicks come from
# --screenshot-keys); the updater it hands over to must leave NEXT_VERSION installed and running,
# with the old version whole in .previous. Then the same with a release whose program ends before
# its window is ready: the updater must put the old version back byte for byte and start it.
# Run by CTest as test_update_install; exits 77 (skipped) where it cannot run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 3 ] || { echo "usage: $0 BUILD_DIR VERSION NEXT_VERSION" >&2; exit 2; }
build=$(cd "$1" && pwd)
version=$2
next=$3

skip() { echo "check-update: skipped: $*"; exit 77; }
[ "$(uname -s)" = Linux ] || skip "the browsers are found through /proc, which only Linux has"
command -v python3 >/dev/null || skip "the local service needs python3"
[ -x "$build/next-release/brindle" ] || skip "no next release in $build/next-release (build the brindle_next_release target)"

work=$(mktemp -d)
started=$(date +%s)
server=""
browsers=()   # every browser this check started or had started, by process id
stop_process() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  wait_until 20 "process $pid to end" process_ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
}
cleanup() {
  local pid
  for pid in "${browsers[@]}"; do stop_process "$pid"; done
  if [ -n "$server" ]; then
    kill -TERM "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "check-update: $*" >&2
  local log
  for log in "$work"/*.out "$work"/*.err; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):" >&2; tail -n 40 "$log" >&2; }
  done
  # What the browser showed last, kept where the build keeps its test output.
  local picture
  for picture in "$work"/*.png; do
    [ -f "$picture" ] && cp "$picture" "$build/Testing/check-update-$(basename "$picture")" 2>/dev/null \
      && echo "--- the window at the end: $build/Testing/check-update-$(basename "$picture")" >&2
  done
  exit 1
}

# A process that has ended but is not yet collected still answers kill -0, so /proc decides.
process_ended() {
  local state
  state=$(sed -E 's/^.*\) (.).*$/\1/' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ] || [ "$state" = X ]
}
# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "check-update: no $what within $limit s" >&2; return 1; }
    sleep 0.1
  done
}
log_has() { grep -q -- "$2" "$1" 2>/dev/null; }

# The one browser (not `except`) running the program file `program`; its process id on stdout.
browser_running() {
  local program=$1 except=$2 exe pid
  for exe in /proc/[0-9]*/exe; do
    pid=${exe#/proc/}
    pid=${pid%/exe}
    [ "$pid" != "$except" ] && [ "$(readlink "$exe" 2>/dev/null)" = "$program" ] && ! process_ended "$pid" \
      && { echo "$pid"; return 0; }
  done
  return 1
}

# Every file, folder and link under a folder: type, mode, link target and content digest.
snapshot() {
  (cd "$1" && find . -printf '%p %y %m %l\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort -k2)
}

# Release A: the build, installed as a user installs it.
install_build() {
  cmake --install "$build" --prefix "$1" --strip >/dev/null
  readlink -f "$1/bin/brindle"
}
version_of() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1/bin/brindle" --version; }

# Release B: the next release and this updater, laid out by the same install rule and packed as
# make-release.sh packs; its notes appear on the Updates screen.
cmake --install "$build" --component next_release --prefix "$work/next" --strip >/dev/null
next_program=$(find "$work/next" -type f -name brindle -perm -u+x)
next_dir=$(dirname "$next_program")
printf '%s\n' "[feature] Installed by the update check" "[bugfix] Nothing, really" > "$work/notes"
bash "$top/scripts/pack-release.sh" "$next_dir" "$next" --notes "$work/notes" --out "$work/good" >/dev/null

# The broken release: it names itself like B, but its program ends at once when started.
mkdir "$work/broken-program"
cp -a "$next_dir/brindlebrowser_updater" "$work/broken-program/"
cat > "$work/broken-program/brindle" <<EOF
#!/bin/sh
if [ "\$1" = --version ]; then echo "Brindle $next (v$next-000000)"; exit 0; fi
exit 1
EOF
chmod 755 "$work/broken-program/brindle"
bash "$top/scripts/pack-release.sh" "$work/broken-program" "$next" --out "$work/broken" >/dev/null

# The local service, on a free port; what it serves as downloads/ is swapped between the runs.
mkdir "$work/served"
cp "$work/good/downloads/"* "$work/served/"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
bash "$top/scripts/serve-service.sh" "$port" "$work/served" >"$work/service.out" 2>"$work/service.err" &
server=$!
manifest_served() { python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/downloads/version.json', timeout=2)" 2>/dev/null; }
wait_until 60 "service on port $port" manifest_served || fail "the local service did not start"

# The Updates screen, driven by its object names: each step waits for the button it needs.
keys="Ctrl+, until:updatesRow click:updatesRow until:downloadButton click:downloadButton"
keys+=" until:installButton click:installButton"

# update_through_the_browser NAME PREFIX: starts the installed browser on a fresh profile and
# lets it update itself; returns once the browser (its process id stays in $browser) has ended and
# the updater has said how it went.
update_through_the_browser() {
  local name=$1 prefix=$2
  local profile="$work/$name-profile"
  mkdir -p "$profile" "$work/$name-home" "$work/$name-tmp"
  # The profile is also in the environment, which the browser the updater starts inherits.
  local environment=(HOME="$work/$name-home" XDG_CONFIG_HOME="$work/$name-home/.config"
                     XDG_DATA_HOME="$work/$name-home/.local/share" XDG_CACHE_HOME="$work/$name-home/.cache"
                     TMPDIR="$work/$name-tmp" BRINDLE_PROFILE="$profile" QT_QPA_PLATFORM=offscreen)
  # The web engine's sandbox cannot start as root.
  [ "$(id -u)" -ne 0 ] || environment+=(QTWEBENGINE_DISABLE_SANDBOX=1)
  env "${environment[@]}" "$prefix/bin/brindle" --profile "$profile" --service-base "http://127.0.0.1:$port/" --window-size 1280x800 \
      --screenshot "$work/$name.png" --screenshot-keys "$keys" >"$work/$name.out" 2>"$work/$name.err" &
  browser=$!
  browsers+=("$browser")
  # Three steps of at most a minute each, should a button never come.
  wait_until 200 "end of the browser $browser" process_ended "$browser" || fail "$name: the browser did not end"
  local code=0
  wait "$browser" || code=$?
  [ "$code" -eq 0 ] || fail "$name: the browser ended with $code"
  log_has "$work/$name.out" "brindlebrowser_updater: waiting for process $browser" \
    || fail "$name: the browser ended without starting the updater"
  updater_said() { log_has "$work/$name.out" "brindlebrowser_updater: updated" || log_has "$work/$name.err" "brindlebrowser_updater: "; }
  wait_until 90 "word from the updater" updater_said || fail "$name: the updater did not finish"
}

# 1. A good release: B is installed and running, A is whole in .previous.
prefix="$work/prefix"
program=$(install_build "$prefix")
program_dir=$(dirname "$program")
[[ "$(version_of "$prefix")" == "Brindle $version (v$version-"* ]] || fail "the installed build says $(version_of "$prefix")"
snapshot "$program_dir" > "$work/good.snapshot"
update_through_the_browser good "$prefix"
log_has "$work/good.out" "brindlebrowser_updater: updated" || fail "the good release was not kept: $(cat "$work/good.err")"
[[ "$(version_of "$prefix")" == "Brindle $next (v$next-"* ]] || fail "after the update the prefix says $(version_of "$prefix")"
cmp -s "$program" "$next_program" || fail "the installed program is not the next release's"
new_browser=$(browser_running "$program" "$browser") || fail "the updater's new browser is not running"
browsers+=("$new_browser")
tr '\0' ' ' < "/proc/$new_browser/cmdline" | grep -q -- "--ready-file" \
  || fail "the running browser is not the one the updater started and waited for"
cmp -s "/proc/$new_browser/exe" "$next_program" || fail "the running browser is not the next release"
[ -d "$program_dir.previous" ] || fail "no $program_dir.previous after the update"
snapshot "$program_dir.previous" | diff "$work/good.snapshot" - >&2 || fail ".previous differs from the installed build"
[ "$(ls -A "$(dirname "$program_dir")")" = "$(printf '%s\n' brindle brindle.previous)" ] \
  || fail "the program's parent holds: $(ls -A "$(dirname "$program_dir")" | tr '\n' ' ')"
stop_process "$new_browser"
echo "check-update: $version updated itself to $next through its Updates screen"

# 2. A broken release: A comes back byte for byte and is started again.
cp -f "$work/broken/downloads/"* "$work/served/"
prefix="$work/prefix-rollback"
program=$(install_build "$prefix")
program_dir=$(dirname "$program")
snapshot "$program_dir" > "$work/broken.snapshot"
update_through_the_browser broken "$prefix"
log_has "$work/broken.err" "ended before it was ready; the previous version was restored" \
  || fail "the broken release was not rolled back: $(cat "$work/broken.err")"
snapshot "$program_dir" | diff "$work/broken.snapshot" - >&2 || fail "after the rollback the installation differs from the build"
[ "$(ls -A "$(dirname "$program_dir")")" = brindle ] \
  || fail "the program's parent holds: $(ls -A "$(dirname "$program_dir")" | tr '\n' ' ')"
restarted() { browser_running "$program" "$browser" >/dev/null; }
wait_until 30 "restarted browser" restarted || fail "the old version was not started again"
old_browser=$(browser_running "$program" "$browser")
browsers+=("$old_browser")
cmp -s "/proc/$old_browser/exe" "$program" || fail "the restarted browser is not the installed build"
[[ "$(version_of "$prefix")" == "Brindle $version (v$version-"* ]] || fail "after the rollback the prefix says $(version_of "$prefix")"
echo "check-update: a release that does not start was rolled back to $version, which runs again"
echo "check-update: done in $(($(date +%s) - started)) s"
