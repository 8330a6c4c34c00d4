#!/usr/bin/env bash
# Publishes a program folder as release VERSION, the way the update check reads it:
#   scripts/pack-release.sh PROGRAM_DIR VERSION [--notes FILE] [--out DIR]
# PROGRAM_DIR holds what the updater swaps in, as `cmake --install --component program` lays it
# out (the program and the updater). In OUT/downloads/ (OUT defaults to releases/) it leaves the
# release archive, with that folder as its one top-level folder brindle-VERSION/, and
# version.json, the update manifest that names it (version, label, file, size, SHA-256 and the
# change notes: one per line of FILE, or a single line naming the release). Other platforms'
# entries of an existing version.json there are kept. scripts/make-release.sh builds and calls it.
# Environment: SOURCE_DATE_EPOCH (the archive's file times, default the last commit's).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: $0 PROGRAM_DIR VERSION [--notes FILE] [--out DIR]" >&2; exit 2; }

[ $# -ge 2 ] || usage
program_dir=$1
version=$2
shift 2
[ -x "$program_dir/brindle" ] || { echo "$0: no brindle program in $program_dir" >&2; exit 2; }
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
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)}

# The release names itself; what it says is what the manifest promises.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program_dir/brindle" --version)
[[ "$answer" =~ ^Brindle\ ${version//./\\.}\ \((v[^\)]+)\)$ ]] || { echo "$0: the program says \"$answer\", not $version" >&2; exit 1; }
label=${BASH_REMATCH[1]}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="brindle-$version"
cp -a "$program_dir" "$work/$root"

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
