#!/usr/bin/env bash
# Runs the whole test suite N times in a row (default 20) while two CPU-bound processes load the
# machine, and stops at the first failing run. A test that fails here fails under a busy CI
# machine too:   scripts/stress-tests.sh [N] [BUILD_DIR]
set -euo pipefail
runs=${1:-20}
build=${2:-build}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
make build >/dev/null

load=()
stop_load() { kill "${load[@]}" 2>/dev/null || true; }
trap stop_load EXIT
for _ in 1 2; do
  # A busy loop in its own process: one whole core while the suite runs.
  ( while :; do :; done ) &
  load+=($!)
done

passed=0
for run in $(seq 1 "$runs"); do
  log=$(mktemp)
  if (cd "$build" && QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1 \
        ctest --output-on-failure --no-tests=error -j "$(nproc)") >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "run $run: passed ($(grep -Eo 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | head -1 || true))"
    rm -f "$log"
  else
    echo "run $run: FAILED, log kept in $log"
    grep -E 'Failed|\*\*\*|FAIL!' "$log" | head -40 || true
    echo "$passed passed, $((run - passed)) failed"
    exit 1
  fi
done
echo "$passed passed, 0 failed"
