#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks: the INI engine and a click in process, then start-up (to the window
# mapped and to its first complete paint) and peak memory of the bar against a bare Qt window,
# in turn under Xvfb without and with a window manager, then the soak (bench/soak.sh).
# Usage: scripts/bench.sh [BUILD_DIR] [PAIRS] [SOAK_ROUNDS]   (25 pairs, 1000 rounds; 0 rounds: no soak)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
runs=${2:-25}
soak_rounds=${3:-1000}
bin=$(realpath "$build/bin")

# As in a desktop session, the programs find a session bus (else Qt's accessibility bridge
# starts one of its own at every start).
if [[ -z "${PEGRAIL_IN_SESSION:-}" ]]; then
  PEGRAIL_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

[[ -x "$bin/bench_profile" ]] && "$bin/bench_profile"
[[ -x "$bin/bench_click" ]] && QT_QPA_PLATFORM=offscreen "$bin/bench_click"

# Start-up as the user sees it, from exec to the window mapped by the X server and to its first
# complete paint, peak resident memory, and private memory just after the first paint: the bar
# and a bare window of the same size and flags, taken in turn, on a fresh Xvfb without and then
# with a window manager. With no other Qt program running, the pages of Qt's libraries that a
# program touched count as its private memory (clean): the dirty part is what it alone wrote.
source scripts/xvfb.sh
wm=""
work=$(mktemp -d)
cleanup() { [[ -n "$wm" ]] && kill "$wm" 2>/dev/null; xvfb_stop; rm -rf "$work"; }
trap cleanup EXIT
xvfb_start "$work/xvfb.log" 1280x800 || { echo "bench: $xvfb_failure" >&2; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"

# The bar starts from a settings file of its own, seeded by one first start.
cp "$bin/pegrail" "$work/"
# Pages of a file written a moment ago count as dirty until they reach the disk.
sync "$work/pegrail"
PEGRAIL_QUIT_AFTER_FIRST_PAINT=1 "$work/pegrail" >/dev/null

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
startup() { # startup LABEL [--paint-only] [ARGUMENTS...]: $runs pairs, bare window and bar in turn
  local label=$1 watch=()
  shift
  [[ "${1:-}" == --paint-only ]] && { watch=(--paint-only); shift; }
  local -a bare_map bar_map bare_paint bar_paint bare_mem bar_mem bare_private bar_private bare_dirty bar_dirty
  local i map paint mem private dirty
  for ((i = 0; i < runs; i++)); do
    read -r map paint mem private dirty < <(PEGRAIL_QUIT_AFTER_FIRST_PAINT=1 "$bin/startwatch" "${watch[@]}" "$bin/barewindow" "$@")
    bare_map+=("$map") bare_paint+=("$paint") bare_mem+=("$mem") bare_private+=("$private") bare_dirty+=("$dirty")
    read -r map paint mem private dirty < <(PEGRAIL_QUIT_AFTER_FIRST_PAINT=1 "$bin/startwatch" "${watch[@]}" "$work/pegrail" "$@")
    bar_map+=("$map") bar_paint+=("$paint") bar_mem+=("$mem") bar_private+=("$private") bar_dirty+=("$dirty")
  done
  local a b
  a=$(median "${bare_map[@]}") b=$(median "${bar_map[@]}")
  ((${#watch[@]})) || echo "$label, median of $runs pairs: exec to mapped: bare window ${a} ms, pegrail ${b} ms, ratio $(ratio "$b" "$a")"
  a=$(median "${bare_paint[@]}") b=$(median "${bar_paint[@]}")
  echo "$label, median of $runs pairs: exec to first complete paint: bare window ${a} ms, pegrail ${b} ms, ratio $(ratio "$b" "$a")"
  a=$(median "${bare_mem[@]}") b=$(median "${bar_mem[@]}")
  echo "$label, median of $runs pairs: peak memory: bare window ${a} KiB, pegrail ${b} KiB, ratio $(ratio "$b" "$a")"
  a=$(median "${bare_private[@]}") b=$(median "${bar_private[@]}")
  local c d
  c=$(median "${bare_dirty[@]}") d=$(median "${bar_dirty[@]}")
  echo "$label, median of $runs pairs: private memory after the first paint: bare window ${a} KiB (${c} KiB dirty)," \
    "pegrail ${b} KiB (${d} KiB dirty), $((b - a)) KiB more ($((d - c)) KiB dirty)"
}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
startup "no window manager"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
startup "openbox"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
kill "$wm" 2>/dev/null
wm=""

# A build with the native Wayland path (Debian 13), where kwin_wayland is installed: start-up
# natively and through XWayland, on kwin nested on the X server, to the first complete paint
# (a native window is no X window); then how long the bar takes from a touch of its sliver to
# the compositor holding its place again, against a frame of 60 Hz.
if ldd "$bin/pegrail" | grep -q LayerShellQt && command -v kwin_wayland >/dev/null; then
  export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-bench
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  # Its program file carries a capability that root may not use in a namespace: a copy runs.
  cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
  KWIN_COMPOSE=Q QT_QUICK_BACKEND=software LIBGL_ALWAYS_SOFTWARE=1 "$work/kwin_wayland" --x11-display "$DISPLAY" \
    --xwayland --socket "$WAYLAND_DISPLAY" --width 1280 --height 800 >"$work/kwin.log" 2>&1 &
  wm=$!
  for _ in $(seq 300); do [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break; sleep 0.05; done
  sleep 1
  startup "kwin, natively" --paint-only
  startup "kwin, through XWayland" --paint-only -platform xcb
  printf '[POS]\nTop=300\nLeft=200\n[FORM_STYLE]\nStayOnTop=YES\n' >"$work/pegrail.INI"
  QT_LOGGING_RULES=pegrail.layerplacement.debug=true "$work/pegrail" 2>"$work/touch.log" &
  bar=$!
  sleep 2
  for ((i = 0; i < runs; i++)); do
    xdotool mousemove 488 313 click 1
    sleep 0.3
    xdotool mousemove 600 500
    sleep 0.1
    xdotool mousemove 1 313
    sleep 0.3
  done
  kill "$bar"
  wait "$bar" 2>/dev/null || true
  mapfile -t backs < <(sed -n 's/.*back \([0-9.]*\) ms after the touch.*/\1/p' "$work/touch.log")
  if ((${#backs[@]})); then
    echo "kwin, natively, ${#backs[@]} touches: touch to the compositor holding the bar's place: median $(median "${backs[@]}") ms," \
      "longest $(printf '%s\n' "${backs[@]}" | sort -g | tail -1) ms (a frame at 60 Hz: 16.7 ms)"
  else
    echo "kwin, natively: no touch brought the bar back" >&2
  fi
  unset WAYLAND_DISPLAY
  kill "$wm" 2>/dev/null
  wm=""
fi

((soak_rounds == 0)) || bench/soak.sh "$bin" "$soak_rounds"
