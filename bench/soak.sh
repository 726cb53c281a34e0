#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The soak: the real bar under Xvfb and openbox, driven by xdotool as a user would for weeks:
# hide/return rounds (every tenth by a launch of a logging script), every fifth round the
# context menu and the program list, every tenth a real drop that the next list deletes again.
# Reports resident memory, private memory and open descriptors at start, every 100 rounds and
# at the end, each time with the bar at rest, and the private memory of a bare Qt window that runs beside the bar all the while:
# what the bar holds beyond it is what the system pays for the bar alone, the pages of Qt's
# libraries that both use being shared.
# Usage: bench/soak.sh BIN_DIR [ROUNDS]   (1000 rounds: 1000 returns, 200 menus and lists,
#        100 drops, 100 launches)
set -euo pipefail

bin=$(realpath "${1:?folder of pegrail and dragsource}")
rounds=${2:-1000}
scripts=$(dirname "$(realpath "$0")")/../scripts
source "$scripts/wait-for.sh"
source "$scripts/xvfb.sh"
for tool in Xvfb openbox xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d /tmp/pegrail-soak.XXXXXX)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  xvfb_stop
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "soak: $*"; command -v import >/dev/null && import -window root /tmp/pegrail-soak-failure.png 2>/dev/null; [[ -f "$work/bar.log" ]] && tail -5 "$work/bar.log"; exit 1; }

xvfb_start "$work/xvfb.log" || fail "$xvfb_failure"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wait_for 30 "openbox" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

app=$work/app
mkdir -p "$app"
cp "$bin/pegrail" "$app/"
# Pages of a file written a moment ago count as dirty until they reach the disk.
sync "$app/pegrail"
log=$work/launches.log
printf '#!/bin/sh\necho launched >>"%s"\n' "$log" >"$work/launch.sh"
chmod +x "$work/launch.sh"
echo dropped >"$work/dropped.txt"
left=200 top=300
cat >"$app/pegrail.INI" <<INI
[BUTTON_1]
1=$work/launch.sh
[POS]
Top=$top
Left=$left
INI
# The yardstick starts first, so that the bar is the window that has the keyboard.
"$bin/barewindow" >/dev/null 2>&1 &
bare_pid=$!
pids+=($bare_pid)
wait_for 10 "the bare window" bash -c "xdotool search --name '^barewindow\$' >/dev/null"
"$app/pegrail" >"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)
"$bin/dragsource" "$work/dropped.txt" >/dev/null 2>&1 &
pids+=($!)

bar_at() { # the bar is viewable at X Y: the 290 by 27 window titled "pegrail", not minimised
  local id
  for id in $(xdotool search --name '^pegrail$' 2>/dev/null); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' && continue
    xwininfo -id "$id" 2>/dev/null | awk -v x="$1" -v y="$2" '
      /Absolute upper-left X/ {ax=$NF} /Absolute upper-left Y/ {ay=$NF} /IsViewable/ {v=1}
      /Width:/ {w=$NF} /Height:/ {h=$NF}
      END {exit !(v && ax == x && ay == y && w == 290 && h == 27)}' && return 0
  done
  return 1
}
wait_bar_at() { kill -0 "$bar_pid" 2>/dev/null || fail "pegrail ended"; wait_for 10 "the bar at $1,$2 ($3)" bar_at "$1" "$2"; }
box_of() { # box_of TITLE (a pattern): the visible message box of that title; the bar, also
  # titled "pegrail", is none
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Width: 290$' || { echo "$id"; return 0; }
  done
  return 1
}
no_box_of() { ! box_of "$1"; }
answer_box() { # answer_box TITLE (a pattern): Return on the message box of that title, once it is up
  wait_for 10 "the box \"$1\"" box_of "$1"
  xdotool windowactivate --sync "$(box_of "$1")" 2>/dev/null || true
  xdotool key Return
  wait_for 10 "the box \"$1\" to close" no_box_of "$1"
}
source_window() { xdotool search --name '^pegrail-drag-source$' 2>/dev/null | head -1; }
wait_for 10 "the drag source" source_window
wait_bar_at "$left" "$top" "start-up"

button_x() { echo $((left + 27 + 24 * ($1 - 1) + 10)); }
hide_and_return() { # hide_and_return launch|strip
  if [[ $1 == launch ]]; then xdotool mousemove "$(button_x 1)" $((top + 14)) click 1
  else xdotool mousemove $((left + 288)) $((top + 13)) click 1; fi
  wait_bar_at -287 "$top" "hidden"
  xdotool mousemove 500 $((top + 120))
  xdotool mousemove 1 $((top + 13))
  wait_bar_at "$left" "$top" "back"
}
drop_on_button_7() {
  local sx sy
  read -r sx sy < <(xwininfo -id "$(source_window)" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
  xdotool mousemove $((sx + 60)) $((sy + 30)) mousedown 1
  sleep 0.1
  local tx ty i
  tx=$(button_x 7) ty=$((top + 14))
  for i in 1 2 3 4; do xdotool mousemove $((sx + 60 + (tx - sx - 60) * i / 4)) $((sy + 30 + (ty - sy - 30) * i / 4)); sleep 0.05; done
  xdotool mousemove $((tx + 1)) "$ty"
  sleep 0.1
  xdotool mouseup 1
  answer_box pegrail
}
menu_up() { # a window of the bar other than the bar itself is up: the menu
  local w
  for w in $(xdotool search --onlyvisible --class pegrail 2>/dev/null); do
    xwininfo -id "$w" | grep -q 'Width: 290$' || return 0
  done
  return 1
}
menu_and_list() { # menu_and_list delete|leave: the menu of button 7, Delete Programs, then the list
  xdotool mousemove "$(button_x 7)" $((top + 14)) click 3
  wait_for 10 "the context menu" menu_up
  xdotool key Down Return
  # Rows are clicked between buttons 1 and 2, where a click on the bar does nothing.
  sleep 0.2
  if [[ $1 == delete ]]; then
    xdotool mousemove $((left + 49)) $((top + 17)) click 1
    answer_box "Delete Program\\?"
  else
    xdotool mousemove $((left + 49)) $((top + 5)) click 1
  fi
  sleep 0.05
}

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$bar_pid/status"; }
private_kib() { awk '/^Private_(Clean|Dirty):/ {sum += $2} END {print sum}' "/proc/$1/smaps_rollup"; }
dirty_kib() { awk '/^Private_Dirty:/ {print $2}' "/proc/$1/smaps_rollup"; }
fds() { find "/proc/$bar_pid/fd" -mindepth 1 -maxdepth 1 | wc -l; }
report() {
  # The bar at rest, as it is most of the time: three seconds without input, after which it has
  # given back what it holds only while in use.
  sleep 3
  echo "soak: $1: resident $(rss_kib) KiB, private $(private_kib "$bar_pid") KiB ($(dirty_kib "$bar_pid") KiB dirty)," \
    "$(fds) open descriptors; bare window: private $(private_kib "$bare_pid") KiB ($(dirty_kib "$bare_pid") KiB dirty)"
}

sleep 0.5
start_rss=$(rss_kib) start_fds=$(fds) start_private=$(private_kib "$bar_pid")
report "start"
launches=0
for ((round = 1; round <= rounds; round++)); do
  if ((round % 10 == 0)); then hide_and_return launch; launches=$((launches + 1)); else hide_and_return strip; fi
  if ((round % 10 == 0)); then drop_on_button_7; fi
  if ((round % 5 == 0)); then menu_and_list "$( ((round % 10 == 0)) && echo delete || echo leave)"; fi
  if ((round % 100 == 0)); then
    ((round == 100)) && warm_rss=$(rss_kib) warm_fds=$(fds) warm_private=$(private_kib "$bar_pid")
    report "round $round"
  fi
done
sleep 0.5
end_rss=$(rss_kib) end_fds=$(fds) end_private=$(private_kib "$bar_pid")
end_bare_private=$(private_kib "$bare_pid") end_dirty=$(dirty_kib "$bar_pid") end_bare_dirty=$(dirty_kib "$bare_pid")
report "end"
wait_for 10 "$launches launches in the log" bash -c "[[ \$(wc -l <'$log' 2>/dev/null) -eq $launches ]]"
echo "soak: $rounds rounds, $((rounds / 5)) menus and lists, $((rounds / 10)) drops, $launches launches:" \
  "resident memory grew $((end_rss - start_rss)) KiB from the start" \
  "${warm_rss:+and $((end_rss - warm_rss)) KiB from round 100}," \
  "descriptors grew $((end_fds - start_fds))${warm_fds:+ ($((end_fds - warm_fds)) from round 100)}"
echo "soak: private memory grew $((end_private - start_private)) KiB from the start" \
  "${warm_private:+and $((end_private - warm_private)) KiB from round 100}; at the end the bar holds" \
  "$((end_private - end_bare_private)) KiB more than the bare window ($((end_dirty - end_bare_dirty)) KiB more dirty)"
