#!/usr/bin/env bash
# Runs every benchmark against one Release build and collects their "bench:" lines at the end.
set -uo pipefail
build=${1:?usage: bench/run_all.sh BUILD_DIR}
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0

run() {
  echo "== $*"
  "$@" 2>&1 | tee -a "$log" || status=1
}

run python3 "$here/startup/startup_bench.py" --build "$build"
run python3 "$here/startup/first_page_bench.py" --build "$build"
run python3 "$here/page_load/page_load_bench.py" --build "$build"
run "$build/bench/browsing_bench"
run python3 "$here/shell/tab_memory_bench.py" --build "$build"
[ -x "$build/bench/tab_pages_bench" ] && run python3 "$here/shell/tab_pages_bench.py" --build "$build"
run python3 "$here/startup/prepared_profile_bench.py" --build "$build"
run python3 "$here/dev/pretty_print_bench.py" --build "$build"
run python3 "$here/dev/source_view_bench.py" --build "$build"
run bash "$here/adblock/run_adblock_bench.sh" "$build"
run python3 "$here/crypto/pbkdf2_bench.py" --build "$build"
run python3 "$here/downloads/download_bench.py" --build "$build"
[ -x "$build/bench/bench_media" ] && run "$build/bench/bench_media"
[ -x "$build/bench/media_picker_bench" ] && run python3 "$here/media/media_picker_bench.py" --build "$build"

echo
echo "== summary"
grep -E '^bench: ' "$log"
exit $status
