#!/usr/bin/env bash
# Builds release VERSION and publishes it the way the update check reads it:
#   scripts/make-release.sh VERSION [--notes FILE] [--out DIR]
# In OUT/downloads/ (OUT defaults to releases/) it leaves the release archive and version.json,
# the update manifest that names it (version, label, file, size, SHA-256 and the change notes:
# one per line of FILE, or a single line naming the release). Other platforms' entries of an
# existing version.json there are kept. Serve it with: scripts/serve-service.sh PORT OUT/downloads
#
# The archive holds exactly the folder the updater swaps in (the program and the updater, in
# one top-level folder brindle-VERSION/), as cmake --install lays it out.
# Environment: BUILD_DIR (default build-release-VERSION), JOBS, BRINDLE_BUILD_STAMP (YYMMDD,
# default today), SOURCE_DATE_EPOCH (the archive's file times, default the last commit's).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: $0 VERSION [--notes FILE] [--out DIR]" >&2; exit 2; }

[ $# -ge 1 ] || usage
version=$1
shift
# Dotted numbers whose build number (major*10000 + minor*100 + patch) stays unambiguous.
[[ "$version" =~ ^([0-9]{1,4})\.([0-9]{1,2})\.([0-9]{1,2})$ ]] || { echo "$0: VERSION must be X.Y.Z with Y and Z below 100" >&2; exit 2; }
build_number=$((10#${BASH_REMATCH[1]} * 10000 + 10#${BASH_REMATCH[2]} * 100 + 10#${BASH_REMATCH[3]}))
notes=""
out="$top/releases"
while [ $# -gt 0 ]; do
  case "$1" in
    --notes) [ $# -ge 2 ] || usage; notes=$2; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out=$2; shift 2 ;;
    *) usage ;;
  esac
done
[ -z "$notes" ] || [ -r "$notes" ] || { echo "$0: cannot read $notes" >&2; exit 2; }

build=${BUILD_DIR:-$top/build-release-$version}
stamp=${BRINDLE_BUILD_STAMP:-$(date -u +%y%m%d)}
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)}

bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRINDLE_BENCH=OFF \
  -DBRINDLE_VERSION="$version" -DBRINDLE_BUILD_STAMP="$stamp" >/dev/null
cmake --build "$build" --target brindle brindle_updater -j "${JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --component program --strip >/dev/null
program_dir=$(dirname "$(find "$work/prefix" -type f -name brindle -perm -u+x | head -n1)")
root="brindle-$version"
mv "$program_dir" "$work/$root"

# The release names itself; what it says is what the manifest promises.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/$root/brindle" --version)
[[ "$answer" =~ ^Brindle\ ${version//./\\.}\ \((v[^\)]+)\)$ ]] || { echo "$0: the build says \"$answer\"" >&2; exit 1; }
label=${BASH_REMATCH[1]}

mkdir -p "$out/downloads"
file="brindle-$version-linux-$(uname -m).tar.gz"
archive="$out/downloads/$file"
# Same sources, same bytes: fixed order, owners and times, and no name or time in the gzip header.
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" -C "$work" -cf - "$root" | gzip -n -9 > "$archive"

python3 - "$out/downloads/version.json" "$version" "$build_number" "$label" "$file" \
  "$(stat -c %s "$archive")" "$(sha256sum "$archive" | cut -d' ' -f1)" "$notes" "$epoch" <<'PY'
import datetime, json, os, sys
manifest_path, version, build_number, label, file, size, digest, notes, epoch = sys.argv[1:]
manifest = {}
if os.path.exists(manifest_path):
    with open(manifest_path, encoding="utf-8") as existing:
        manifest = json.load(existing)
if notes:
    with open(notes, encoding="utf-8") as lines:
        changelog = [line.strip() for line in lines if line.strip()]
else:
    changelog = [f"Brindle {version}"]
manifest["linux"] = {
    "version": version,
    "buildNumber": int(build_number),
    "label": label,
    "file": file,
    "sizeBytes": int(size),
    "sha256": digest,
    "changelog": changelog,
    "published": datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc).strftime("%Y-%m-%d"),
}
with open(manifest_path, "w", encoding="utf-8") as out:
    json.dump(manifest, out, indent=2, ensure_ascii=False)
    out.write("\n")
PY
echo "Release $label: $archive"
echo "Manifest: $out/downloads/version.json (serve it with scripts/serve-service.sh 8765 $out/downloads)"
