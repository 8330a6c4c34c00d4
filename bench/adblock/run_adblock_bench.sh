#!/usr/bin/env bash
# Ad-block request check benchmark. usage: bench/adblock/run_adblock_bench.sh [BUILD_DIR]
# The fixed host check on two corpora of 50 000 requests from the shared generator: the reference
# one (whose tracker hosts are synthetic, so every check runs to the end without a hit) and one
# whose tracker requests go to our own blocked hosts (about 18 % hits). Then the filter-list
# engine on EasyList + EasyPrivacy with a third corpus drawn from those lists.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
bench="$build/bench/adblock_bench"
# The shared corpora sit beside the repository; BENCH_CORPUS points elsewhere (a worktree).
gen="${BENCH_CORPUS:-$root/../shared/bench-corpus}/gen_urls.mjs"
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

# Filter lists: EasyList and EasyPrivacy as Debian ships them with the uBlock Origin extension
# (install-deps.sh installs it; the lists are read in place and never copied into the tree), and
# a corpus whose tracker hosts and ad paths come from those two lists.
bash "$root/scripts/install-deps.sh"
lists_dir="$(dirname "$(dpkg -L webext-ublock-origin-chromium | grep '/thirdparties/easylist/easylist.txt$' | head -n 1)")"
easylist="$lists_dir/easylist.txt"
easyprivacy="$lists_dir/easyprivacy.txt"
[ -s "$data/requests-50k-easylist.jsonl" ] ||
  node "$gen" --n 50000 --list "$easylist" --list "$easyprivacy" --out "$data/requests-50k-easylist.jsonl"
"$build/bench/filter_list_bench" "$data/requests-50k-easylist.jsonl" "$easylist" "$easyprivacy"
