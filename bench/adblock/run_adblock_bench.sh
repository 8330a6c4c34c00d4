#!/usr/bin/env bash
# Ad-block request check benchmark. usage: bench/adblock/run_adblock_bench.sh [BUILD_DIR]
# Two corpora of 50 000 requests from the shared generator: the reference one (whose tracker
# hosts are synthetic, so every check runs to the end without a hit) and one whose tracker
# requests go to our own blocked hosts (about 18 % hits).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
bench="$build/bench/adblock_bench"
gen="$root/../shared/bench-corpus/gen_urls.mjs"
data="$build/bench-data/adblock"
mkdir -p "$data"

[ -s "$data/requests-50k.jsonl" ] || node "$gen" --n 50000 --out "$data/requests-50k.jsonl"
# The generator also wants path rules for its ad-like paths: the ones it uses by default.
{ "$bench" --filter-list; printf '%s\n' /adserver/ /banner-ad. /track/pixel. -advert- /beacon.; } \
  > "$data/blocked-hosts.txt"
[ -s "$data/requests-50k-listed.jsonl" ] ||
  node "$gen" --n 50000 --list "$data/blocked-hosts.txt" --out "$data/requests-50k-listed.jsonl"

"$bench" "$data/requests-50k.jsonl"
"$bench" "$data/requests-50k-listed.jsonl" listed
