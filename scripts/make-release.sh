#!/usr/bin/env bash
# Builds release VERSION and publishes it the way the update check reads it:
#   scripts/make-release.sh VERSION [--notes FILE] [--out DIR]
# In OUT/downloads/ (OUT defaults to releases/) it leaves the release archive and version.json,
# the update manifest that names it (scripts/pack-release.sh, which takes --notes and --out, says
# what both hold). Serve it with: scripts/serve-service.sh PORT OUT/downloads
#
# The archive holds exactly the folder the updater swaps in (the program and the updater, in
# one top-level folder brindle-VERSION/), as cmake --install lays it out.
# Environment: BUILD_DIR (default build-release-VERSION), JOBS, BRINDLE_BUILD_STAMP (YYMMDD,
# default today), SOURCE_DATE_EPOCH (the archive's file times, default the last commit's).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

[ $# -ge 1 ] || { echo "usage: $0 VERSION [--notes FILE] [--out DIR]" >&2; exit 2; }
version=$1
# Refused here already, before a build that pack-release.sh would refuse at the end.
[[ "$version" =~ ^[0-9]{1,4}\.[0-9]{1,2}\.[0-9]{1,2}$ ]] || { echo "$0: VERSION must be X.Y.Z with Y and Z below 100" >&2; exit 2; }

build=${BUILD_DIR:-$top/build-release-$version}
stamp=${BRINDLE_BUILD_STAMP:-$(date -u +%y%m%d)}

bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRINDLE_BENCH=OFF \
  -DBRINDLE_VERSION="$version" -DBRINDLE_BUILD_STAMP="$stamp" >/dev/null
cmake --build "$build" --target brindle brindle_updater -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --component program --strip >/dev/null
program_dir=$(dirname "$(find "$work/prefix" -type f -name brindle -perm -u+x | head -n1)")
bash "$top/scripts/pack-release.sh" "$program_dir" "$@"
