# SPDX-License-Identifier: MIT
# The desktop suite, continued (sourced by desktop-suite.sh, whose helpers it uses): the bar as a
# citizen of the desktop. Its one entry in the window manager's client list, shown and hidden;
# recall by that entry and by a second start, with the keyboard on button 1, over rounds driven
# by the keyboard alone; a return by a touch that leaves the keyboard with the terminal the user
# types in; windows opened over the sliver; and two monitors side by side.

if [[ -n "$outer" ]]; then
  step "a nested $wm session's XWayland has no taskbar lists and no monitors of its own: the citizen checks are left out under $wm"
  return 0
fi

# The windows of the client list titled "pegrail".
entries() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*'); do
    xprop -id "$id" _NET_WM_NAME WM_NAME 2>/dev/null | grep -q '= "pegrail"$' && echo "$id"
  done
  return 0
}
one_entry() { [[ $(entries | wc -l) == 1 ]]; }
bars_running() { pgrep -c -f -x "$app/pegrail" || true; }
focused() { printf '%d' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"; }
bar_focused() { local id; id=$(bar_window) || return 1; [[ "$(focused)" == "$((id))" ]]; }
wait_hidden() { wait_bar_at -287 "$top" "$1"; }
wait_back() { # and settles, as in the rounds of hiding and coming back
  left=$return_left top=$return_top
  wait_bar_at "$left" "$top" "$1"
  [[ "$wm" != mutter ]] || sleep 0.3
}
launched() { [[ -f "$log" && $(wc -l <"$log") -eq $launches ]]; }

"$app/pegrail" >>"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)
wait_back "the start for the citizen checks"

# --- One entry in the client list, shown and hidden ----------------------------------------------
wait_for 5 "one \"pegrail\" entry in _NET_CLIENT_LIST while shown (there are: $(entries | tr '\n' ' '))" one_entry
hide_by_strip
wait_hidden "hiding for the client list"
wait_for 5 "one \"pegrail\" entry in _NET_CLIENT_LIST while hidden (there are: $(entries | tr '\n' ' '))" one_entry
step "the client list holds one \"pegrail\" entry while the bar is shown and while it is hidden"

# --- 20 rounds by the keyboard alone: recall, Return on button 1, hidden again ------------------
# i3 minimises no window: a hidden bar's entry stays a (floating, one-pixel) window there, and
# a second start is the way back.
by_entry=1
if [[ "$wm" == i3 ]]; then
  by_entry=0
  step "i3 minimises no window: the keyboard rounds recall the bar by a second start only under i3"
fi
for ((round = 1; round <= 20; round++)); do
  if ((by_entry && round % 2)); then
    how="activating its entry"
    entry=$(entries | head -1)
    [[ -n "$entry" ]] || fail "round $round: no entry to activate"
    xdotool windowactivate "$entry" 2>/dev/null || true
  else
    how="a second start"
    timeout 20 "$app/pegrail" >>"$work/bar.log" 2>&1 || fail "round $round: the second pegrail ended with status $?"
  fi
  wait_back "keyboard round $round, recalled by $how"
  wait_for 5 "the keyboard focus on the bar after $how in round $round (it is on $(focused))" bar_focused
  (($(bars_running) == 1)) || fail "round $round: $(bars_running) bars run after $how"
  one_entry || fail "round $round: $(entries | wc -l) entries while shown"
  keys Return
  launches=$((launches + 1))
  wait_hidden "keyboard round $round, Return on button 1"
  wait_for 10 "launch $launches of keyboard round $round" launched
done
step "20 keyboard rounds: recalled by its entry or a second start with the focus on button 1, launched by Return, hidden; one bar process"

# --- A return by a touch leaves the keyboard where it was: typing into a terminal ---------------
typed=$work/typed.txt
: >"$typed"
xterm -geometry 60x5+420+520 -title pegrail-terminal -e sh -c "cat >'$typed'" 2>/dev/null &
pids+=($!)
terminal() { viewable_window '^pegrail-terminal$'; }
wait_for 10 "the terminal" terminal
term=$(terminal)
expected=""
for ((round = 1; round <= 5; round++)); do
  timeout 5 xdotool windowactivate --sync "$term" 2>/dev/null || true
  wait_for 5 "the terminal to have the keyboard in typing round $round" bash -c "[[ \$(xdotool getwindowfocus) == $((term)) ]]"
  pointer type --delay 15 "before$round"
  pointer mousemove 500 $((top + 120))
  touch_edge
  wait_back "typing round $round, coming back by a touch"
  sleep 0.3
  [[ "$(focused)" == "$((term))" ]] || fail "typing round $round: a touch of the sliver took the keyboard (it is on $(focused), not the terminal $((term)))"
  pointer type --delay 15 "after$round"
  keys Return
  expected+="before${round}after$round"$'\n'
  hide_by_strip
  wait_hidden "typing round $round, hiding again"
done
typed_all() { [[ "$(cat "$typed")"$'\n' == "$expected" ]]; }
wait_for 5 "every character typed across the returns (the terminal got: $(tr '\n' ' ' <"$typed"))" typed_all
step "5 returns by a touch left the keyboard with the terminal: every character typed across them arrived"
kill "$(xdotool getwindowpid "$term" 2>/dev/null || echo 0)" 2>/dev/null || true
wait_for 5 "the terminal to close" bash -c "! xdotool search --onlyvisible --name '^pegrail-terminal\$'"

# --- Windows opened over the sliver after a hide; a touch still recalls the bar ------------------
frame_of() { # frame_of ID: the child of the root window that holds the window
  local id=$1 parent
  while parent=$(xwininfo -id "$id" -tree 2>/dev/null | awk '/Parent window id/ {print $4}') \
    && [[ -n "$parent" && "$parent" != "$(xwininfo -root | awk '/Window id/ {print $4}')" ]]; do
    id=$parent
  done
  echo "$id"
}
for ((round = 1; round <= 6; round++)); do
  if ((round % 2)); then
    kind="a window at the left edge" place=(-geometry "80x10+0+$((top - 40))")
  else
    kind="a maximised window" place=(-maximized)
  fi
  xterm "${place[@]}" -title pegrail-cover -e sleep 60 2>/dev/null &
  cover_pid=$!
  pids+=($cover_pid)
  wait_for 10 "$kind over the sliver" viewable_window '^pegrail-cover$'
  sleep 0.3
  # As a window manager does that raises a window above every other (xfwm4 may): its frame goes
  # on top of the root window's children.
  xdotool windowraise "$(frame_of "$(viewable_window '^pegrail-cover$')")"
  sleep 0.3
  pointer mousemove 500 $((top + 120))
  touch_edge
  wait_back "round $round, a touch of the sliver under $kind"
  kill "$cover_pid" 2>/dev/null || true
  wait_for 5 "the covering window to close" bash -c "! xdotool search --onlyvisible --name '^pegrail-cover\$'"
  hide_by_strip
  wait_hidden "round $round, hiding again"
done
step "6 windows opened and raised over the hidden bar's sliver (at the edge and maximised): a touch brought the bar back every time"
touch_edge
wait_back "the end of the covering rounds"

# --- Two monitors side by side ---------------------------------------------------------------
# One 2048x768 screen split into two RandR monitors; the bar on the right one hides at that
# monitor's left edge (1024 - 287) and shows nothing on the left monitor.
kill "$bar_pid" 2>/dev/null || true
kill "$wm_pid" 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
wait "$bar_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null || true
start_xvfb "$work/xvfb-two.log" 2048x768
xrandr --setmonitor left 1024/271x768/203+0+0 screen >/dev/null
xrandr --setmonitor right 1024/271x768/203+1024+0 none >/dev/null
[[ $(xrandr --listmonitors | head -1) == "Monitors: 2" ]] || fail "the two monitors: $(xrandr --listmonitors | tr '\n' ' ')"
dbus-update-activation-environment DISPLAY 2>/dev/null || true
start_wm
wait_for_wm
# xfwm4 sizes its desktop from the monitors that have an output, and Xvfb has one output only:
# it takes the desktop for 1024 wide and pulls every window onto the left monitor.
desktop_width=$(xprop -root _NET_DESKTOP_GEOMETRY 2>/dev/null | awk -F'[=,]' '{print $2 + 0}')
if ((${desktop_width:-0} > 0 && desktop_width != 2048)); then
  step "$wm takes the two-monitor screen for a desktop $desktop_width wide (Xvfb gives the second monitor no output): the two-monitor round is left out under $wm"
  return 0
fi
left=1200 top=300 return_left=1200 return_top=300
printf '[BUTTON_1]\n1=%s\n[POS]\nTop=%s\nLeft=%s\n' "$work/launch.sh" "$top" "$left" >"$app/pegrail.INI"
"$app/pegrail" >>"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)
wait_back "the start on the right monitor"
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1; }
similar() { # similar #RRGGBB #RRGGBB: within a few steps per channel (a compositor may dither)
  local i a b
  for i in 1 3 5; do
    a=$((16#${1:i:2})) b=$((16#${2:i:2}))
    ((a - b <= 8 && b - a <= 8)) || return 1
  done
}
# What the left monitor shows where the hidden bar's clipped part lies (a window manager may
# paint a gradient there).
declare -A desktop_colour
for x in 740 900 1000 1023; do desktop_colour[$x]=$(pixel "$x" $((top + 13))); done
for ((round = 1; round <= 10; round++)); do
  hide_by_strip
  wait_bar_at $((1024 - 287)) "$top" "two monitors, round $round, hiding"
  sleep 0.2
  for x in 740 900 1000 1023; do
    similar "$(pixel "$x" $((top + 13)))" "${desktop_colour[$x]}" \
      || fail "two monitors, round $round: the hidden bar shows on the left monitor at $x,$((top + 13))"
  done
  pointer mousemove 1500 $((top + 120))
  pointer mousemove 1025 $((top + 13 + RANDOM % 5))
  wait_back "two monitors, round $round, coming back from the right monitor's edge"
done
step "two monitors: 10 rounds of hiding at the right monitor's edge (737), nothing of the bar on the left monitor, back by a touch there"
