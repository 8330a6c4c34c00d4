#!/usr/bin/env bash
# Builds the libFuzzer targets (every build target named fuzz_*) in build-fuzz and runs each for a
# fixed time, one after another, each with its own growing corpus in build-fuzz/corpus/<name>.
#
#   scripts/run-fuzzers.sh [NAME...]     default: every fuzz_ target of the build
#   FUZZ_SECONDS=300 scripts/run-fuzzers.sh
#
# A target may bring read-only seeds in fuzz/corpus/<name>/, a dictionary fuzz/<name>.dict and
# further libFuzzer flags in fuzz/<name>.options.
# Prints one summary line per fuzzer; exits non-zero when any fuzzer reports a finding (crash,
# sanitizer report, uncaught exception, leak, time-out, out-of-memory) or does not build.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build-fuzz"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
BUILD_JOBS="${FUZZ_BUILD_JOBS:-2}"
# Seconds one input may run before libFuzzer calls it a hang.
INPUT_TIMEOUT_S=25

if ! [[ "$FUZZ_SECONDS" =~ ^[1-9][0-9]*$ ]]; then
  echo "run-fuzzers: FUZZ_SECONDS must be a positive whole number of seconds" >&2
  exit 2
fi

# Configure every time: a fuzz target added since the last run is only seen
# by a fresh configure.
mkdir -p "$BUILD_DIR"
if ! cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DBRINDLE_FUZZ=ON \
     -DBUILD_TESTING=OFF -DBRINDLE_BENCH=OFF >"$BUILD_DIR/configure.log" 2>&1; then
  echo "run-fuzzers: configuring $BUILD_DIR failed; see $BUILD_DIR/configure.log" >&2
  exit 2
fi

# Executables only: CMake also makes helper targets (fuzz_x_autogen) that share the prefix.
mapfile -t available < <(ninja -C "$BUILD_DIR" -t targets all \
  | sed -n 's|^\(.*/\)\{0,1\}\(fuzz_[A-Za-z0-9_]*\): CXX_EXECUTABLE_LINKER.*|\2|p' | sort -u)
if [ $# -gt 0 ]; then
  fuzzers=("$@")
  for name in "${fuzzers[@]}"; do
    if ! printf '%s\n' "${available[@]}" | grep -qx -- "$name"; then
      echo "run-fuzzers: no fuzz target named $name (have: ${available[*]:-none})" >&2
      exit 2
    fi
  done
else
  fuzzers=("${available[@]}")
fi
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz_ targets in $BUILD_DIR" >&2
  exit 2
fi

# UBSan findings are only reported and skipped unless told to halt.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

stat_of() { sed -n "s/^stat::$1: *\([0-9]*\).*/\1/p" "$2" | tail -n 1; }

failures=0
summaries=()
for name in "${fuzzers[@]}"; do
  log_dir="$BUILD_DIR/logs"
  corpus="$BUILD_DIR/corpus/$name"
  artifacts="$BUILD_DIR/artifacts/$name"
  mkdir -p "$log_dir" "$corpus" "$artifacts"
  log="$log_dir/$name.log"

  if ! cmake --build "$BUILD_DIR" --target "$name" -j "$BUILD_JOBS" >"$log_dir/$name.build.log" 2>&1; then
    summaries+=("fuzz: $name BUILD FAILED (see $log_dir/$name.build.log)")
    failures=$((failures + 1))
    continue
  fi
  executable="$(find "$BUILD_DIR" -type f -name "$name" -perm -u+x -print -quit)"

  extra=()
  [ -f "$ROOT/fuzz/$name.dict" ] && extra+=("-dict=$ROOT/fuzz/$name.dict")
  # fuzz/<name>.options: further libFuzzer flags for that target, one a line (-max_len=1048576).
  if [ -f "$ROOT/fuzz/$name.options" ]; then
    mapfile -t options < <(grep -v '^[[:space:]]*\(#\|$\)' "$ROOT/fuzz/$name.options")
    extra+=("${options[@]}")
  fi
  seeds=()
  [ -d "$ROOT/fuzz/corpus/$name" ] && seeds+=("$ROOT/fuzz/corpus/$name")

  echo "run-fuzzers: $name for $FUZZ_SECONDS s (log: $log)"
  started=$SECONDS
  "$executable" -max_total_time="$FUZZ_SECONDS" -timeout="$INPUT_TIMEOUT_S" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "${extra[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1
  status=$?
  elapsed=$((SECONDS - started))
  runs="$(stat_of number_of_executed_units "$log")"
  rss="$(stat_of peak_rss_mb "$log")"
  corpus_files="$(find "$corpus" -type f | wc -l)"

  if [ $status -eq 0 ]; then
    summaries+=("fuzz: $name ok ${elapsed} s ${runs:-?} runs corpus ${corpus_files} files peak ${rss:-?} MB")
  else
    reason="$(grep -m 1 -E '^(SUMMARY: |==[0-9]+==ERROR: )' "$log" | sed 's/^==[0-9]*==//')"
    artifact="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)"
    summaries+=("fuzz: $name FINDING after ${elapsed} s (exit $status): ${reason:-see log} artifact ${artifact:-none} log $log")
    failures=$((failures + 1))
  fi
done

printf '%s\n' "${summaries[@]}"
if [ $failures -gt 0 ]; then
  echo "run-fuzzers: $failures of ${#fuzzers[@]} fuzzers failed"
  exit 1
fi
echo "run-fuzzers: ${#fuzzers[@]} fuzzers ran clean"
