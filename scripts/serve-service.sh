#!/usr/bin/env bash
# Serves the documents of service/ on 127.0.0.1 so that every remote flow of the browser (the
# update check, language downloads, the wallpaper sync, the default filter lists) can be tried without the real endpoint:
#
#   scripts/serve-service.sh [PORT [DOWNLOADS]]   (default 8765), then in another terminal the
#   printed make run ARGS="--service-base http://127.0.0.1:PORT/"
#
# DOWNLOADS is the folder served as downloads/ (the update manifest and release archives),
# service/downloads by default; scripts/make-release.sh writes one, releases/downloads.
#
# The served tree is put together in a temporary folder of links, so nothing is copied: the
# documents of service/, the language bundles that ship with the program (the index may name
# them too) and the service's wallpapers, painted afresh at every start because pictures are
# never committed twice. Ctrl+C stops the server and removes the folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
port="${1:-8765}"
downloads="${2:-$top/service/downloads}"
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ] || [ $# -gt 2 ] \
   || ! [ -f "$downloads/version.json" ]; then
  echo "usage: $0 [PORT [DOWNLOADS]]   (DOWNLOADS: a folder holding version.json)" >&2
  exit 2
fi
downloads=$(cd "$downloads" && pwd)

root=$(mktemp -d)
server=""
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

ln -s "$downloads" "$root/downloads"
mkdir "$root/l10n" "$root/wallpapers"
# Our own files last, so one of the same name wins over a shipped bundle.
for file in "$top"/assets/l10n/*.brl10n "$top"/service/l10n/*; do
  ln -sf "$file" "$root/l10n/"
done
ln -s "$top/service/wallpapers/manifest.json" "$root/wallpapers/manifest.json"
ln -s "$top/service/filters" "$root/filters"

echo "Painting the service's wallpapers..."
bash "$top/scripts/render-wallpapers.sh" --service "$root/wallpapers"
# The digest is only a version mark to the browser, so a mismatch (another Qt or JPEG library
# paints other bytes) still syncs; it just no longer tells the browser when a picture changed.
for picture in "$root"/wallpapers/*.jpg; do
  digest=$(sha256sum "$picture" | cut -d' ' -f1)
  if ! grep -q "$digest" "$root/wallpapers/manifest.json"; then
    echo "note: $(basename "$picture") differs from its sha256 in service/wallpapers/manifest.json" >&2
  fi
done

# Loopback only: the update check accepts plain http solely there, and nothing else should see it.
python3 -m http.server --bind 127.0.0.1 --directory "$root" "$port" &
server=$!
echo "Serving service/ on http://127.0.0.1:$port/ (Ctrl+C stops it). Run the browser against it with:"
echo "  make run ARGS=\"--service-base http://127.0.0.1:$port/\""
wait "$server"
