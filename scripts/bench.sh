#!/usr/bin/env bash
# Runs the benchmarks: the INI engine and a click in process, then start-up to the first
# painted window and peak memory of the bar against a bare Qt window, side by side under Xvfb.
# Usage: scripts/bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
runs=${2:-30}
bin=$build/bin

"$bin/bench_profile"
[[ -x "$bin/bench_click" ]] && QT_QPA_PLATFORM=offscreen "$bin/bench_click"

display=:93
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

# The bar starts from a settings file of its own, seeded by one first start.
work=$(mktemp -d)
cp "$bin/pegrail" "$work/"
DISPLAY=$display PEGRAIL_QUIT_AFTER_FIRST_PAINT=1 "$work/pegrail" >/dev/null

measure() { # prints "seconds kilobytes": from the start to the first paint, and peak memory
  local report start painted
  report=$(mktemp)
  start=$(date +%s%N)
  painted=$(DISPLAY=$display PEGRAIL_QUIT_AFTER_FIRST_PAINT=1 /usr/bin/time -o "$report" -f '%M' "$1" 2>/dev/null | tail -1)
  echo "$(awk -v n=$((painted - start)) 'BEGIN {printf "%.4f", n / 1e9}') $(tail -1 "$report")"
  rm -f "$report"
}
declare -a bare_t bar_t bare_m bar_m
for ((i = 0; i < runs; i++)); do
  read -r t m < <(measure "$bin/barewindow"); bare_t+=("$t"); bare_m+=("$m")
  read -r t m < <(measure "$work/pegrail"); bar_t+=("$t"); bar_m+=("$m")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
bt=$(median "${bare_t[@]}"); pt=$(median "${bar_t[@]}")
bm=$(median "${bare_m[@]}"); pm=$(median "${bar_m[@]}")
echo "start-up to first paint, median of $runs: bare window ${bt}s, pegrail ${pt}s, ratio $(awk -v a="$pt" -v b="$bt" 'BEGIN {printf "%.2f", a/b}')"
echo "peak memory, median of $runs: bare window ${bm} KiB, pegrail ${pm} KiB, ratio $(awk -v a="$pm" -v b="$bm" 'BEGIN {printf "%.2f", a/b}')"
rm -rf "$work"
