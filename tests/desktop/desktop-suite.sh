#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop suite: pegrail and sleep as a user meets them, on Xvfb under a real window manager,
# driven by xdotool and checked with xwininfo, xprop and the settings file.
# Usage: desktop-suite.sh WINDOW_MANAGER BIN_DIR
#   WINDOW_MANAGER: openbox, xfwm4, mutter, kwin, fluxbox, icewm, i3 (X11 window managers), or
#   mutter-wayland, kwin-wayland, weston or sway (a Wayland compositor nested on the X server,
#   whose XWayland display the programs use; sway runs as nobody when run as root)
#   PEGRAIL_DESKTOP_ROUNDS: hide/return rounds of the bar (200), PEGRAIL_SLEEP_ROUNDS: of sleep (50),
#   PEGRAIL_COVER_ROUNDS: rounds with a window over the bar's place, of each kind (20)
set -euo pipefail

wm=${1:?window manager}
bin=$(realpath "${2:?folder of pegrail and sleep}")
rounds=${PEGRAIL_DESKTOP_ROUNDS:-200}
sleep_rounds=${PEGRAIL_SLEEP_ROUNDS:-50}
cover_rounds=${PEGRAIL_COVER_ROUNDS:-20}
here=$(dirname "$(realpath "$0")")

# The window manager's session, its input and what it does (does WORD).
source "$here/session.sh"
! does native || { echo "$wm runs the programs natively: tests/desktop/native-suite.sh runs it"; exit 2; }
# Where the compositor offers the layer shell, the programs would run natively (native-suite.sh
# tests that); here the user tells them to use its XWayland.
if does layer-shell; then
  export QT_QPA_PLATFORM=xcb
  step "$wm offers the layer shell: the programs are told QT_QPA_PLATFORM=xcb, to run on its XWayland"
fi

# --- The bar, from a prepared settings file -----------------------------------------------------
source "$here/bar-hands.sh"
left=200 top=300
write_settings '[FORM_STYLE]' 'StayOnTop=YES'

"$app/pegrail" >"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)

# windows_of CLASS TITLE_PATTERN [--onlyvisible]: the windows of that WM_CLASS class and title
# (the patterns ignore case). By class as well as by title: mutter 48 draws X11 frames in a
# client of its own, and its frame windows bear the title of the window they frame.
windows_of() {
  local id found=1
  for id in $(xdotool search ${3:-} --name "$2" 2>/dev/null); do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q -i -x ".* = \".*\", \"$1\"" && { echo "$id"; found=0; }
  done
  return $found
}
# no_window_of CLASS TITLE_PATTERN: none of them is visible.
no_window_of() { ! windows_of "$1" "$2" --onlyvisible >/dev/null; }
# viewable_window CLASS TITLE_PATTERN: the viewable window of that class and title, if any. A
# minimised window counts as none: some window managers keep one mapped (mutter keeps
# a hidden program's taskbar entry so), but never show it; and so does a program's one-pixel
# taskbar entry, which a compositor that minimises nothing (sway) shows.
viewable_window() {
  local id
  for id in $(windows_of "$1" "$2"); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' && continue
    [[ "$(geometry_of "$id" | cut -d' ' -f3,4)" != "1 1" ]] || continue
    echo "$id"
    return 0
  done
  return 1
}
# "x y width height" of a window's client area on the screen. Without an id xwininfo would wait
# for a click on the window to describe.
geometry_of() {
  [[ -n "$1" ]] || return 1
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# The bar is the viewable 290 by 27 window titled "pegrail"; its message boxes share the title,
# and so does its minimised taskbar entry while it is hidden (which some window managers keep
# mapped, but never show).
pegrail_window() { # pegrail_window bar|box
  local id size
  for id in $(windows_of pegrail '^pegrail$'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' && continue
    size=$(geometry_of "$id" | cut -d' ' -f3,4)
    if [[ "$1" == bar && "$size" == "290 27" || "$1" == box && "$size" != "290 27" ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
bar_window() { pegrail_window bar; }
bar_at() { # bar_at X Y: the bar is viewable there, 290 by 27
  local id; id=$(bar_window) || return 1
  [[ "$(geometry_of "$id")" == "$1 $2 290 27" ]]
}
bar_alive() { kill -0 "$bar_pid" 2>/dev/null || fail "pegrail ended"; }
describe_bar() { local id; id=$(bar_window) && geometry_of "$id" || echo "no viewable bar"; }
wait_bar_at() { # wait_bar_at X Y WHAT
  local deadline=$((SECONDS + 10))
  until bar_at "$1" "$2"; do
    bar_alive
    ((SECONDS < deadline)) || fail "$3: the bar is not at $1,$2 (290x27) but at: $(describe_bar)"
    sleep 0.02
  done
}
above() { # the bar is kept above other windows, where the window manager has that state
  local id; id=$(bar_window) || return 1
  xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE
}

# Where the bar stands (left, top) and what the settings file holds (saved_left, saved_top).
saved_left=$left saved_top=$top
# A compositor that puts every X window where it likes (sway: in the middle of the screen).
if does places-windows; then
  wait_for 10 "the bar" bar_window
  sleep 0.5
  read -r left top width height < <(geometry_of "$(bar_window)")
  [[ "$width $height" == "290 27" ]] || fail "the bar is ${width}x$height, not 290x27"
  step "$wm places the X clients' windows itself: the bar stands at $left,$top, not at its saved place $saved_left,$saved_top, and comes back there"
fi
# Where the bar stands when it comes back: its saved place, or where the compositor puts it.
return_left=$left return_top=$top
# Without the layer shell the bar takes the X11 path, also in a build that could run it natively.
if does no-layer-shell; then
  wait_for 10 "the bar as an X window on $wm's XWayland ($wm offers no layer shell)" bar_window
  step "$wm offers no layer shell: the bar is an X window on its XWayland"
fi
wait_bar_at "$left" "$top" "start-up"
settle_after_map
step "the bar stands at $left,$top"
check_above=1 check_centre=1
if does no-above; then
  check_above=0
  step "$wm keeps no _NET_WM_STATE_ABOVE: the stacking check is left out under $wm"
fi
if does places-dialogs; then
  check_centre=0
  step "$wm places the X clients' dialogs itself: the dialogs' centring check is left out under $wm"
fi
[[ -z "$outer" ]] || step "$wm carries the bar when it is dragged: the drags are driven through the compositor"
((check_above == 0)) || wait_for 5 "_NET_WM_STATE_ABOVE at start" above


# --- 200 rounds of hiding and coming back -------------------------------------------------------
# Open descriptors of the bar: every round makes fresh native windows and every other one starts
# a program, and none of that may leave a descriptor behind.
descriptors() { find "/proc/$bar_pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l; }
launches=0
for ((round = 1; round <= rounds; round++)); do
  ((round == 3)) && settled_descriptors=$(descriptors)
  if ((round % 2)); then hide_by_strip; else launch_button_1; launches=$((launches + 1)); fi
  wait_bar_at -287 "$top" "round $round, hiding"
  # Rest away from the edge, then touch it.
  pointer mousemove 500 $((top + 120))
  touch_edge
  left=$return_left top=$return_top
  wait_bar_at "$left" "$top" "round $round, coming back"
  settle_after_map
  if ((check_above && round % 10 == 0)); then
    wait_for 5 "_NET_WM_STATE_ABOVE after round $round" above
  fi
  if ((round % 10 == 0)); then
    # A drag of the position icon by an odd offset lands exactly there and is saved.
    dx=$((round % 20 ? 13 : -11)) dy=$((round % 20 ? 7 : -5))
    drag_bar_by "$dx" "$dy"
    left=$((left + dx)) top=$((top + dy)) saved_left=$left saved_top=$top
    does places-windows || return_left=$left return_top=$top
    wait_bar_at "$left" "$top" "round $round, dragging by $dx,$dy"
    wait_for 5 "the dragged place saved ($left,$top)" \
      bash -c "[[ \"\$(awk -F= '/^Top=/{t=\$2} /^Left=/{l=\$2} END{print l\",\"t}' '$app/pegrail.INI')\" == '$left,$top' ]]"
  fi
done
wait_for 10 "$launches launches in the log" bash -c "[[ -f '$log' && \$(wc -l <'$log') -eq $launches ]]"
step "$rounds rounds of hiding and coming back, $launches launches, $((rounds / 10)) drags: all exact"
# A bar mapped anew at each return waits for no answer to a frame-sync request (which Qt may
# leave unanswered, and kwin in a Wayland session then shows the bar, and gives it the pointer,
# only a second later: a click or a drag right after a touch was lost now and then).
! xprop -id "$(bar_window)" WM_PROTOCOLS 2>/dev/null | grep -q _NET_WM_SYNC_REQUEST ||
  fail "the returned bar takes part in _NET_WM_SYNC_REQUEST"
# The bar runs on X11 in a Wayland session; the programs it starts run where the session puts them:
# they get the user's Qt platform, where the user chose one, and none of the bar's own.
if ((launches > 0)); then
  [[ "$(sort -u "$work/launch-platform.log")" == "${QT_QPA_PLATFORM:-unset}" ]] ||
    fail "the programs the bar started were told a Qt platform: $(sort -u "$work/launch-platform.log" | tr '\n' ' ')"
  step "the programs the bar started inherit no Qt platform of its own"
fi
if ((rounds >= 4)); then
  no_new_descriptors() { (($(descriptors) <= settled_descriptors)); }
  wait_for 10 "the bar's open descriptors back to $settled_descriptors after $rounds rounds (now $(descriptors))" no_new_descriptors
  step "the bar holds $(descriptors) descriptors, as after round 2"
else
  step "too few rounds to compare the bar's open descriptors"
fi

# --- A real drop after a return lands on the button under it -----------------------------------
QT_QPA_PLATFORM=xcb "$bin/dragsource" "$work/dropped file.txt" >"$work/dragsource.log" 2>&1 &
pids+=($!)
source_window() { local ids; ids=$(windows_of dragsource '^pegrail-drag-source$') && echo "${ids%%$'\n'*}"; }
wait_for 10 "the drag source" source_window
source_id=$(source_window)
wait_for 10 "the drag source to be viewable" bash -c "xwininfo -id $source_id | grep -q IsViewable"
read -r sx sy _ _ < <(geometry_of "$source_id")
hide_by_strip
wait_bar_at -287 "$top" "hiding before the drop"
touch_edge
left=$return_left top=$return_top
wait_bar_at "$left" "$top" "coming back before the drop"
# The mouse rests on button 3, then a file is dragged onto button 7.
pointer mousemove $((left + 27 + 48 + 10)) $((top + 14))
sleep 0.3
source_press() { # source_press ATTEMPT: the source forward, and where to press it
  timeout 5 xdotool windowactivate --sync "$source_id" 2>/dev/null || true
  # Where the source stands now: a window manager may place it only after it has been mapped
  # (kwin shows it at 0,0 first).
  read -r sx sy _ _ < <(geometry_of "$source_id")
  echo $((sx + 60 + $1)) $((sy + 30))
}
drag_onto_button 7 source_press
box_window() { pegrail_window box; }
wait_for 10 "the message box after the drop" box_window
box=$(box_window)
timeout 5 xdotool windowactivate --sync "$box" 2>/dev/null || true
keys Return
box_gone() { ! box_window; }
wait_for 10 "the message box to close" box_gone
[[ "$(setting BUTTON_7 1)" == "$work/dropped file.txt" ]] || fail "the drop on button 7 stored '$(setting BUTTON_7 1)' (button 3 holds '$(setting BUTTON_3 1)')"
step "a real drop after a return landed on button 7"

# --- The bar follows its settings file, changed behind it -------------------------------------
# As an editor saves (a new file renamed over the old one) and as a program writing in place
# does: button 2 takes a group icon, button 3 a colour of its own, and the bar shows both at once,
# without writing anything itself.
pixel() { # pixel X Y: the colour on the screen there, as #RRGGBB
  import -display "$screen" -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1
}
pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }
read -r b2x b2y < <(button_centre 2)
read -r b3x b3y < <(button_centre 3)
{ echo '/* XPM */'; echo 'static char *red[] = {"16 16 1 1", "r c #FF0000",'
  for ((row = 0; row < 16; row++)); do echo '"rrrrrrrrrrrrrrrr",'; done; echo '};'; } >"$work/red.xpm"
before2=$(pixel "$b2x" "$b2y")
[[ "$before2" != "#FF0000" ]] || fail "button 2 is red before its group icon was set"
{ cat "$app/pegrail.INI"; printf '[ICON]\n2=%s\n[HINT]\n2=Red tools\n' "$work/red.xpm"; } >"$work/edited.INI"
mv "$work/edited.INI" "$app/pegrail.INI"
wait_for 10 "button 2 to show its new group icon (it shows $(pixel "$b2x" "$b2y"), was $before2)" pixel_is "$b2x" "$b2y" '#FF0000'
printf '[SINGLE_COLOR]\n3=clLime\n' >>"$app/pegrail.INI"
wait_for 10 "button 3 to take its new colour (it shows $(pixel "$b3x" "$b3y"))" pixel_is "$b3x" "$b3y" '#00FF00'
expected=$(cat "$app/pegrail.INI")
sleep 1
[[ "$(cat "$app/pegrail.INI")" == "$expected" ]] || fail "the bar wrote its settings file while following it"
step "a group icon saved as an editor saves and a colour written in place showed on buttons 2 and 3; the bar wrote nothing"

# --- Help and About open at the same place every time, centred on the screen ------------------
dialog_place() { # dialog_place TITLE: "x y w h" of the viewable dialog of that title
  local id; id=$(viewable_window pegrail "^$1\$") && geometry_of "$id"
}
# The desktop is the screen less the window manager's panels (_NET_WORKAREA), where it has any.
read -r wx wy ww wh < <(xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' 'NF >= 5 {print $2 + 0, $3 + 0, $4 + 0, $5 + 0}') || true
work_cx=$(( ${wx:-0} + ${ww:-1024} / 2 )) work_cy=$(( ${wy:-0} + ${wh:-768} / 2 ))
dialogs=(About:6 Help:7)
if does menu-no-keys; then
  dialogs=()
  step "$wm does not always give the keyboard to the context menu of an X client: the dialog checks are left out under $wm"
fi
for dialog in "${dialogs[@]}"; do
  title=${dialog%%:*} downs=${dialog##*:} first=""
  for ((opening = 1; opening <= 4; opening++)); do
    wait_for 5 "no $title dialog left open" no_window_of pegrail "^$title\$"
    open_menu_command "$downs"
    wait_for 10 "the $title dialog" dialog_place "$title"
    sleep 0.2
    place=$(dialog_place "$title")
    read -r dx dy dw dh <<<"$place"
    centre_x=$((dx + dw / 2)) centre_y=$((dy + dh / 2))
    ((!check_centre || centre_x >= work_cx - 1 && centre_x <= work_cx + 1 && centre_y >= work_cy - 1 && centre_y <= work_cy + 1)) \
      || fail "$title opening $opening: centred at $centre_x,$centre_y, not at the desktop's centre $work_cx,$work_cy ($place)"
    [[ -z "$first" || "$place" == "$first" ]] || fail "$title opening $opening at $place, the first at $first"
    first=$place
    keys Escape
  done
  step "$title opened 4 times at $first, centred"
done

# --- Exit saves the place the bar was given ---------------------------------------------------
# The last dialog is modal: a click on the exit icon before it has closed would be refused.
wait_for 5 "the Help dialog to close" no_window_of pegrail '^Help$'
click_at $((left + 276)) $((top + 12)) 1
wait_for 10 "pegrail to end" bash -c "! kill -0 $bar_pid 2>/dev/null"
[[ "$(setting POS Left),$(setting POS Top)" == "$saved_left,$saved_top" ]] \
  || fail "exit saved $(setting POS Left),$(setting POS Top), not the bar's place $saved_left,$saved_top"
"$app/pegrail" >>"$work/bar.log" 2>&1 &
bar_pid=$!
pids+=($bar_pid)
wait_bar_at "$return_left" "$return_top" "the restart"
settle_after_map
click_at $((return_left + 276)) $((return_top + 12)) 1
wait_for 10 "pegrail to end" bash -c "! kill -0 $bar_pid 2>/dev/null"
[[ "$(setting POS Left),$(setting POS Top)" == "$saved_left,$saved_top" ]] || fail "the place drifted at the restart"
if [[ -n "$outer" ]]; then
  step "exit kept the saved place $saved_left,$saved_top; the restarted bar stood at $return_left,$return_top and kept it again"
else
  step "exit saved $saved_left,$saved_top; the restarted bar stood there and saved it again"
fi

# --- sleep hides and comes back ---------------------------------------------------------------
"$app/sleep" >"$work/sleep.log" 2>&1 &
sleep_pid=$!
pids+=($sleep_pid)
sleep_window() { viewable_window sleep '^Sleep$'; }
wait_for 10 "the sleep window" sleep_window
sleep 0.5
read -r home_x home_y home_w home_h < <(geometry_of "$(sleep_window)")
# Hidden, the window keeps the Top of its frame: the title bar's height above its client area.
frame_top=$(xprop -id "$(sleep_window)" _NET_FRAME_EXTENTS 2>/dev/null | awk -F'[=,]' 'NF >= 4 {print $4 + 0}')
# Where the window manager names no frame extents, the first hiding shows the frame's Top, and
# every later one must match it.
hidden_y=""
[[ -n "$frame_top" ]] && hidden_y=$((home_y - frame_top))
sleep_hidden() {
  local id x y; id=$(sleep_window) || return 1
  read -r x y _ _ < <(geometry_of "$id")
  [[ "$x" == -426 ]] || return 1
  [[ -n "$hidden_y" ]] || hidden_y=$y
  [[ "$y" == "$hidden_y" ]]
}
sleep_at() { local id; id=$(sleep_window) || return 1; [[ "$(geometry_of "$id" | cut -d' ' -f1,2)" == "$1 $2" ]]; }
# A path typed into the program dialog with its completion list up, and Return: the list goes
# with the dialog, and the keyboard is sleep's window's again.
if does far-completion; then
  step "$wm puts a completion list away from its field and keeps the keyboard from it: the program dialog's completion check is left out under $wm"
else
  focused_window() { printf '%d' "$(xdotool getwindowfocus 2>/dev/null || echo 0)"; }
  sleep_popups() { # the unmanaged windows of sleep on the screen: a completion list
    local id count=0
    for id in $(xdotool search --onlyvisible --class '^sleep$' 2>/dev/null); do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && count=$((count + 1))
    done
    echo "$count"
  }
  timeout 5 xdotool windowactivate --sync "$(sleep_window)" 2>/dev/null || true
  click_at $((home_x + 277 + 37)) $((home_y + 28 + 12)) 1
  wait_for 10 "sleep's program dialog" viewable_window sleep '^Open a Program to put to Sleep$'
  sleep 0.5
  pointer type --delay 30 "$work/launch.sh"
  popup_shown() { (($(sleep_popups) > 0)); }
  wait_for 5 "the dialog's completion list" popup_shown
  keys Return
  wait_for 10 "the program dialog to close" no_window_of sleep '^Open a Program to put to Sleep$'
  sleep 0.3
  (($(sleep_popups) == 0)) || fail "a completion list stayed on the screen after the program dialog closed"
  [[ "$(focused_window)" == "$(($(sleep_window)))" ]] || fail "the keyboard is not with sleep after its program dialog (it is on $(focused_window))"
  step "a path typed into sleep's program dialog and Return: no completion list left, the keyboard with sleep"
fi
for ((round = 1; round <= sleep_rounds; round++)); do
  click_at $((home_x + home_w - 8)) $((home_y + 100)) 1
  wait_for 10 "sleep hidden at -426,$hidden_y in round $round (at $(geometry_of "$(sleep_window)" 2>/dev/null))" sleep_hidden
  pointer mousemove 500 $((home_y + 200))
  pointer mousemove 1 $((home_y + 100 + RANDOM % 5))
  wait_for 10 "sleep back at $home_x,$home_y in round $round" sleep_at "$home_x" "$home_y"
  settle_after_map
  kill -0 "$sleep_pid" 2>/dev/null || fail "sleep ended"
done
step "$sleep_rounds rounds of sleep hiding at -426 and coming back to $home_x,$home_y"
kill "$sleep_pid" 2>/dev/null || true

# --- A citizen of the desktop: taskbar entry, recall, keyboard, focus, stacking, monitors -------
source "$here/citizen.sh"

# Nothing the programs hear from the window manager goes unanswered to the terminal (the X
# server tells the bar only what it asked for).
if grep -h 'Unhandled client message' "$work/bar.log" "$work/sleep.log" | head -3 | grep .; then
  fail "the programs printed warnings of client messages they did not ask for"
fi
echo "PASS [$wm] in $SECONDS s"
