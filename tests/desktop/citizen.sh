# SPDX-License-Identifier: MIT
# The desktop suite, continued (sourced by desktop-suite.sh, whose helpers it uses): the bar as a
# citizen of the desktop, not kept on top. Its one entry in the window manager's client list,
# shown and hidden; recall by that entry and by a second start, with the keyboard on button 1,
# over rounds driven by the keyboard alone; a return by a touch that leaves the keyboard with the
# terminal the user types in; windows opened over the bar's place, X ones and in a Wayland
# session native Wayland ones, above which the bar comes back; and two monitors side by side.

# The windows of the client list titled "pegrail".
entries() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*'); do
    xprop -id "$id" _NET_WM_NAME WM_NAME 2>/dev/null | grep -q '= "pegrail"$' && echo "$id"
  done
  return 0
}
one_entry() { [[ $(entries | wc -l) == 1 ]]; }
entry_state() { local entry; entry=$(entries | head -1); [[ -n "$entry" ]] && xprop -id "$entry" WM_STATE 2>/dev/null | awk '/window state:/ {print $NF}'; }
entry_iconic() { [[ "$(entry_state)" == Iconic ]]; }
bars_running() { pgrep -c -f -x "$app/pegrail" || true; }
focused() { printf '%d' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"; }
bar_focused() { local id; id=$(bar_window) || return 1; [[ "$(focused)" == "$((id))" ]]; }
wait_hidden() { wait_bar_at -287 "$top" "$1"; }
wait_back() { # and settles, as in the rounds of hiding and coming back
  left=$return_left top=$return_top
  wait_bar_at "$left" "$top" "$1"
  settle_after_map
}
launched() { [[ -f "$log" && $(wc -l <"$log") -eq $launches ]]; }
# The window manager keeps a list of its clients for taskbars (weston's keeps none; sway's
# serves no taskbar, and lists a window only once it has floated it).
lists_clients() { ! does lists-no-x && xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id'; }

# From here on the bar is not kept above other windows: it must come back above them by itself.
sed -i 's/^StayOnTop=.*/StayOnTop=/' "$app/pegrail.INI"
"$app/pegrail" >>"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)
wait_back "the start for the citizen checks"

# --- One entry in the client list, shown and hidden ----------------------------------------------
by_entry=1 client_list=1
if lists_clients; then
  wait_for 5 "one \"pegrail\" entry in _NET_CLIENT_LIST while shown (there are: $(entries | tr '\n' ' '))" one_entry
  hide_by_strip
  wait_hidden "hiding for the client list"
  wait_for 5 "one \"pegrail\" entry in _NET_CLIENT_LIST while hidden (there are: $(entries | tr '\n' ' '))" one_entry
  step "the client list holds one \"pegrail\" entry while the bar is shown and while it is hidden"
else
  by_entry=0 client_list=0
  step "$wm keeps no client list of the X windows for a taskbar: the entry checks are left out, and the keyboard rounds recall the bar by a second start"
  hide_by_strip
  wait_hidden "hiding for the keyboard rounds"
fi

# --- 20 rounds by the keyboard alone: recall, Return on button 1, hidden again ------------------
# Where no window is minimised, a hidden bar's entry stays a (floating, one-pixel) window, and a
# second start is the way back.
if does no-minimise; then
  by_entry=0
  step "$wm minimises no window: the keyboard rounds recall the bar by a second start only under $wm"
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
  ((client_list == 0)) || one_entry || fail "round $round: $(entries | wc -l) entries while shown"
  keys Return
  launches=$((launches + 1))
  wait_hidden "keyboard round $round, Return on button 1"
  wait_for 10 "launch $launches of keyboard round $round" launched
done
step "20 keyboard rounds: recalled by its entry or a second start with the focus on button 1, launched by Return, hidden; one bar process"

# --- A program put on a button by the keyboard alone, and launched ------------------------------
# Recalled, the focus moved to button 2, Insert: the file dialog takes a typed path, the message
# says where the program went, and Return on the button launches it.
added=$work/added.sh
printf '#!/bin/sh\necho added >>"%s"\n' "$log" >"$added"
chmod +x "$added"
timeout 20 "$app/pegrail" >>"$work/bar.log" 2>&1 || fail "the second pegrail before the Insert round ended with status $?"
wait_back "the recall before the Insert round"
wait_for 5 "the keyboard focus on the bar before the Insert round" bar_focused
keys Right Insert
wait_for 10 "the file dialog for button 2" viewable_window pegrail '^Choose a Program or Document for Button 2$'
sleep 0.5
pointer type --delay 15 "$added"
keys Return
wait_for 10 "the message after the file was chosen" box_window
sleep 0.3
keys Return
wait_for 10 "the message box to close" box_gone
[[ "$(setting BUTTON_2 1)" == "$added" ]] || fail "Insert stored '$(setting BUTTON_2 1)' on button 2, not $added"
wait_for 5 "the keyboard focus back on the bar after the Insert round" bar_focused
keys Return
launches=$((launches + 1))
wait_hidden "Return on button 2 after the Insert round"
wait_for 10 "the program put on button 2 by the keyboard to start" launched
step "a program put on button 2 by Insert, a typed path and Return, and launched by Return: no drag, no editor"

# --- A return by a touch leaves the keyboard where it was: typing into a terminal ---------------
# Where every window mapped gets the keyboard, whatever it asks, the typing checks are left out,
# and the cover rounds check the stacking alone.
touch_keeps_keyboard=1
if does keys-to-new; then
  touch_keeps_keyboard=0
  step "$wm gives the keyboard to every window it maps, also one that asks to be shown without it: the typing checks are left out under $wm"
else
  typed=$work/typed.txt
  : >"$typed"
  xterm -geometry 60x5+420+520 -title pegrail-terminal -e sh -c "cat >'$typed'" 2>/dev/null &
  pids+=($!)
  terminal() { viewable_window xterm '^pegrail-terminal$'; }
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
    # The entry listed for the hidden bar never takes the keyboard: what is typed on arrives.
    hide_by_strip
    pointer type --delay 15 "hidden$round"
    keys Return
    expected+="hidden$round"$'\n'
    wait_hidden "typing round $round, hiding again"
    ((client_list == 0)) || does no-minimise || wait_for 5 "the entry of the hidden bar minimised in typing round $round (it is: $(entry_state))" entry_iconic
    [[ "$(focused)" == "$((term))" ]] || fail "typing round $round: hiding the bar took the keyboard (it is on $(focused), not the terminal $((term)))"
  done
  typed_all() { [[ "$(cat "$typed")"$'\n' == "$expected" ]]; }
  wait_for 5 "every character typed across the returns (the terminal got: $(tr '\n' ' ' <"$typed"))" typed_all
  step "5 returns by a touch and hides left the keyboard with the terminal: every character typed across them arrived, the entry minimised"
  kill "$(xdotool getwindowpid "$term" 2>/dev/null || echo 0)" 2>/dev/null || true
  wait_for 5 "the terminal to close" no_window_of xterm '^pegrail-terminal$'
fi

# --- Windows over the bar's place: the bar comes back on top, the keyboard stays ---------------
# A window opens over the place where the bar stands (reaching the screen's edge, large or
# maximised), after the bar hid or before it (then a second start brings the bar up and its hide
# strip hides it). The user clicks into that window and types, touches the sliver and types on.
# The bar comes back above the window, as the screen shows it, and every character typed
# reaches the window. X windows (xterm) everywhere; native Wayland ones (weston-terminal, on the
# compositor's own socket) in a Wayland session.
# The bar as it looks, with nothing over it and the pointer away.
touch_edge
wait_back "the start of the cover rounds"
pointer mousemove 700 $((top + 200))
sleep 0.5
shot "$work/bar-shown.png" "$left" "$top" 290 27
bar_shows() { # all but a few pixels of the bar's place show the bar
  shot "$work/bar-now.png" "$left" "$top" 290 27 && (($(differing "$work/bar-shown.png" "$work/bar-now.png") <= 120))
}
screen_changed() { # screen_changed FILE: the whole screen differs from FILE in many pixels
  shot "$work/screen-now.png" 0 0 "$screen_width" "$screen_height" \
    && (($(differing "$1" "$work/screen-now.png") > 2000))
}
read -r screen_width screen_height < <(xdpyinfo -display "$screen" | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
typed=$work/covered-typed.txt
: >"$typed"
printf '#!/bin/sh\nexec cat >>"%s"\n' "$typed" >"$work/type-into.sh"
chmod +x "$work/type-into.sh"
typed_line() { [[ "$(tail -n 1 "$typed")" == "$1" ]]; }

cover_round() { # cover_round ROUND x|native edge|large|maximised after|before
  local round=$1 kind=$2 size=$3 when=$4 what cover_pid
  local -A sizes=([edge]="reaching the screen's edge" [large]=large [maximised]=maximised)
  what="$when the hide, an X window over the bar's place, ${sizes[$size]}"
  [[ "$kind" == native ]] && what="$when the hide, a native Wayland window over the bar's place, ${sizes[$size]}"
  if [[ "$when" == after ]]; then
    hide_by_strip
    wait_hidden "cover round $round ($what), hiding"
  fi
  shot "$work/screen-before.png" 0 0 "$screen_width" "$screen_height"
  if [[ "$kind" == x ]]; then
    local place
    case "$size" in
      edge) place=(-geometry "100x10+0+$((top - 40))") ;;
      large) place=(-geometry "100x20+$((left - 50))+$((top - 50))") ;;
      maximised) place=(-maximized) ;;
    esac
    xterm "${place[@]}" -title pegrail-cover -e "$work/type-into.sh" 2>/dev/null &
    cover_pid=$!
    wait_for 10 "the cover window of round $round" viewable_window xterm '^pegrail-cover$'
    # As a window manager does that raises a window above every other (xfwm4 may): its frame
    # goes on top of the root window's children.
    xdotool windowraise "$(frame_of "$(viewable_window xterm '^pegrail-cover$')")"
  else
    # Large: wherever the compositor puts it, it covers the middle of the screen and the place.
    local options=(--maximized)
    [[ "$size" == large ]] && options=(--font-size=20)
    weston-terminal "${options[@]}" --shell="$work/type-into.sh" >>"$work/native.log" 2>&1 &
    cover_pid=$!
    wait_for 10 "the native window of round $round to show" screen_changed "$work/screen-before.png"
  fi
  sleep 0.5
  if [[ "$when" == before ]]; then
    timeout 20 "$app/pegrail" >>"$work/bar.log" 2>&1 || fail "cover round $round: the second pegrail ended with status $?"
    wait_back "cover round $round ($what), recalled by a second start"
    wait_for 5 "the recalled bar on top in cover round $round ($what)" bar_shows
    hide_by_strip
    wait_hidden "cover round $round ($what), hiding"
  fi
  # Into the window beside the bar's place, and type; then a touch of the sliver, and type on.
  kill -0 "$cover_pid" 2>/dev/null || fail "cover round $round ($what): the window closed by itself"
  click_at $((left + 145)) $((top + 60)) 1
  sleep 0.3
  ((touch_keeps_keyboard == 0)) || pointer type --delay 15 "before$round"
  pointer mousemove 500 $((top + 120))
  touch_edge
  kill -0 "$cover_pid" 2>/dev/null || fail "cover round $round ($what): the window closed after the click into it"
  wait_back "cover round $round ($what), coming back by a touch"
  if ((touch_keeps_keyboard)); then
    pointer type --delay 15 "after$round"
    keys Return
  fi
  wait_for 5 "the bar on top of the window in cover round $round ($what)" bar_shows
  ((touch_keeps_keyboard == 0)) \
    || wait_for 5 "every character typed across the touch in cover round $round ($what) (the window got: $(tail -n 1 "$typed"))" \
      typed_line "before${round}after$round"
  # Still on top a moment later.
  sleep 1
  bar_shows || fail "cover round $round ($what): the bar went below the window a second after it came back"
  kill "$cover_pid" 2>/dev/null || true
  wait "$cover_pid" 2>/dev/null || true
  wait_for 5 "the cover window of round $round to close" no_window_of xterm '^pegrail-cover$'
  sleep 0.3
}
frame_of() { # frame_of ID: the child of the root window that holds the window
  local id=$1 parent
  while parent=$(xwininfo -id "$id" -tree 2>/dev/null | awk '/Parent window id/ {print $4}') \
    && [[ -n "$parent" && "$parent" != "$(xwininfo -root | awk '/Window id/ {print $4}')" ]]; do
    id=$parent
  done
  echo "$id"
}
x_sizes=(edge large maximised) native_sizes=(large maximised)
typing_note=", and every character typed across the touches arrived"
((touch_keeps_keyboard)) || typing_note=""
# when ROUND: after the hide, or before it in every other pair of rounds. Where no X window is
# raised at its own request nor at a pager's (sway marks it urgent), a bar covered while shown
# stays covered until it hides, so every window comes after the hide.
whens="after the hide and before it"
when() { (((($1 + 1) / 2) % 2)) && echo after || echo before; }
if does no-raise; then
  whens="after the hide"
  when() { echo after; }
  step "$wm raises no X window at a program's request: a window over the bar comes after the hide in every cover round under $wm"
fi
for ((round = 1; round <= cover_rounds; round++)); do
  cover_round "$round" x "${x_sizes[round % 3]}" "$(when "$round")"
done
step "$cover_rounds X windows opened over the bar's place (at the edge, large, maximised; $whens): the bar came back on top by a touch every time$typing_note"
if ((wayland)); then
  for ((round = 1; round <= cover_rounds; round++)); do
    cover_round "$round" native "${native_sizes[round % 2]}" "$(when "$round")"
  done
  step "$cover_rounds native Wayland windows over the bar's place (large and maximised; $whens): the bar came back on top by a touch every time$typing_note"
fi

# --- In the user's language ------------------------------------------------------------------
source "$here/language.sh"

# --- Two monitors side by side ---------------------------------------------------------------
# One 2048x768 screen split into two RandR monitors; the bar on the right one hides at that
# monitor's left edge (1024 - 287) and shows nothing on the left monitor.
if ((wayland)); then
  step "a nested $wm session has one output: the two-monitor round is left out under $wm"
  return 0
fi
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
write_settings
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
