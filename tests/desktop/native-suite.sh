#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop suite in native Wayland mode: pegrail and sleep as the compositor's own Wayland
# clients (layer surfaces), under a compositor nested on Xvfb that offers the layer shell. Driven
# by the outer X server's pointer and keyboard (xdotool), as a user's hands; the truth is read
# from the outer screen, pixel by pixel, from the settings file and from the accessibility bus: a
# native window is no X window, and xwininfo cannot see it. The bar wears a table colour of its
# own, which nothing else on the screen shows, so that its place is read exactly.
# Usage: native-suite.sh COMPOSITOR BIN_DIR
#   COMPOSITOR: kwin-native, sway-native or labwc-native (sway runs as nobody when run as root)
#   PEGRAIL_DESKTOP_ROUNDS: hide/return rounds of the bar (200), PEGRAIL_SLEEP_ROUNDS: of sleep (20),
#   PEGRAIL_COVER_ROUNDS: rounds with a window over the bar's place, of each kind and style (5)
set -euo pipefail

wm=${1:?compositor}
bin=$(realpath "${2:?folder of pegrail and sleep}")
here=$(dirname "$(realpath "$0")")
source "$here/session.sh"
does native || { echo "$wm runs the programs on XWayland: tests/desktop/desktop-suite.sh runs it"; exit 2; }
source "$here/bar-hands.sh"
rounds=${PEGRAIL_DESKTOP_ROUNDS:-200} sleep_rounds=${PEGRAIL_SLEEP_ROUNDS:-20} cover_rounds=${PEGRAIL_COVER_ROUNDS:-5}
# As in a Wayland session: the programs choose their platform themselves.
export XDG_SESSION_TYPE=wayland

# --- The screen as the user sees it ---------------------------------------------------------------
# One look at the outer screen, where each of the compositor's outputs is a window (the first at
# 0,0); the checks read that look.
table=#FF00FF
look() { import -display "$screen" -window root "$work/${1:-look}.miff" 2>/dev/null; }
box_of() { # box_of COLOUR [LOOK]: "WxH+X+Y" around the pixels of that colour, or none
  local box
  box=$(convert "$work/${2:-look}.miff" -fill black +opaque "$1" -fill white -opaque "$1" -format '%@' info: 2>/dev/null)
  [[ "$box" == [1-9]* ]] && echo "$box" || echo none
}
content_box() { # content_box [LOOK]: around every pixel that is not the empty desktop's
  local box
  box=$(convert "$work/${1:-look}.miff" -fill white +opaque "$desktop" -fill black -opaque "$desktop" -format '%@' info: 2>/dev/null)
  [[ "$box" == [1-9]* ]] && echo "$box" || echo none
}
changed_box() { # changed_box A B: around every pixel where two looks differ
  local box
  box=$(convert "$work/$1.miff" "$work/$2.miff" -compose difference -composite -fill white +opaque black -format '%@' info: 2>/dev/null)
  [[ "$box" == [1-9]* ]] && echo "$box" || echo none
}
changed_pixels() { compare -metric AE "$work/$1.miff" "$work/$2.miff" null: 2>&1 | awk '{printf "%d\n", $1}'; }
look
desktop=$(convert "$work/look.miff" -format '%[hex:p{0,0}]' info: | cut -c1-6 | sed 's/^/#/')

# The bar inside its one-pixel raised edge shows the table colour, 288 by 25, and nothing of it
# lies outside; hidden, 2 of those columns stay at the edge of its output (which starts at EDGE).
bar_box_at() { # bar_box_at X Y [EDGE]
  local from=$(($1 + 1)) to=$(($1 + 288)) edge=${3:-0}
  ((from >= edge)) || from=$edge
  ((to >= from)) && echo "$((to - from + 1))x25+$from+$(($2 + 1))" || echo none
}
bar_box() { look && box_of "$table"; }
bar_alive() { kill -0 "$bar_pid" 2>/dev/null || fail "pegrail ended"; }
wait_bar_at() { # wait_bar_at X Y WHAT [EDGE]: the bar stands there, exactly
  local deadline=$((SECONDS + 10)) want seen
  want=$(bar_box_at "$1" "$2" "${4:-0}")
  until seen=$(bar_box) && [[ "$seen" == "$want" ]]; do
    bar_alive
    ((SECONDS < deadline)) || fail "$3: the bar's table colour fills $seen, not $want (the bar at $1,$2)"
    sleep 0.05
  done
}
wait_hidden() { wait_bar_at -287 "$top" "$1"; }
wait_content() { # wait_content BOX WHAT: all that the screen shows on the empty desktop is in BOX
  local deadline=$((SECONDS + 10)) seen
  until look && seen=$(content_box) && [[ "$seen" == "$1" ]]; do
    ((SECONDS < deadline)) || fail "$2: the screen shows $seen, not $1"
    sleep 0.05
  done
}
# Nothing but the bar on the screen, all of its 290 by 27 pixels at its place.
wait_alone() { wait_content "290x27+$left+$top" "$1"; }
wait_back() { wait_bar_at "$left" "$top" "$1"; }
start_bar() { # start_bar [ENV...]: the bar, in the background
  env "$@" "$app/pegrail" >>"$work/bar.log" 2>&1 &
  bar_pid=$!
  pids+=($bar_pid)
}
exit_bar() { # by its exit icon
  click_at $((left + 276)) $((top + 12)) 1
  wait_for 10 "pegrail to end" bash -c "! kill -0 $bar_pid 2>/dev/null"
}
no_x_window() { ! xdotool search --class "^$1\$" >/dev/null 2>&1; }
launched() { [[ -f "$log" && $(wc -l <"$log") -eq $launches ]]; }
saved_place() { [[ "$(setting POS Left),$(setting POS Top)" == "$1" ]]; }

# --- The bar starts at its saved place --------------------------------------------------------------
left=200 top=300
write_settings '[COLOR]' 'Table=clFuchsia' '[FORM_STYLE]' 'StayOnTop=YES'
[[ "$(bar_box)" == none ]] || fail "the empty screen shows the bar's table colour at $(bar_box)"
start_bar
wait_back "start-up"
wait_alone "start-up, the bar alone on the screen"
no_x_window pegrail || fail "the bar is an X window on $wm's XWayland: the native mode was not chosen"
step "the bar stands at $left,$top, a layer surface of $wm and no X window"

# --- 200 rounds of hiding and coming back ------------------------------------------------------
launches=0
for ((round = 1; round <= rounds; round++)); do
  if ((round % 2)); then hide_by_strip; else launch_button_1; launches=$((launches + 1)); fi
  wait_hidden "round $round, hiding"
  pointer mousemove 500 $((top + 120))
  touch_edge
  wait_back "round $round, coming back"
  if ((round % 10 == 0)); then
    # A drag of the position icon by an odd offset lands exactly there and is saved.
    dx=$((round % 20 ? 13 : -11)) dy=$((round % 20 ? 7 : -5))
    drag_bar_by "$dx" "$dy"
    if does drags-lag; then
      # Where the bar went: the table colour's box, 288 by 25 inside its edge.
      wait_for 5 "the bar to stand still after the drag" bar_box
      sleep 0.5
      read -r gx gy < <(bar_box | awk -F'[x+]' '{print $3 - 1, $4 - 1}')
      ((gx * dx > left * dx && gy * dy >= top * dy && (gx - left - dx) ** 2 <= 9 && (gy - top - dy) ** 2 <= 9)) \
        || fail "round $round: a drag by $dx,$dy from $left,$top left the bar at $gx,$gy"
      left=$gx top=$gy
    else
      left=$((left + dx)) top=$((top + dy))
    fi
    wait_back "round $round, dragging by $dx,$dy"
    wait_for 5 "the dragged place saved ($left,$top; the file holds $(setting POS Left),$(setting POS Top))" saved_place "$left,$top"
  fi
done
wait_for 10 "$launches launches in the log" launched
if does drags-lag; then
  step "$rounds rounds of hiding and coming back, $launches launches, $((rounds / 10)) drags toward the pointer, each saved where the bar stood"
else
  step "$rounds rounds of hiding and coming back, $launches launches, $((rounds / 10)) drags: all exact"
fi

# Every program the bar starts gets an activation token of its own from the compositor, and
# neither the bar's Qt platform nor Qt's Wayland placement switch.
check_launch_environment() {
  local tokens
  tokens=$(grep -c -v -x unset "$work/launch-token.log" || true)
  ((tokens == launches)) || fail "$((launches - tokens)) of $launches launched programs got no XDG_ACTIVATION_TOKEN"
  (($(sort -u "$work/launch-token.log" | wc -l) == launches)) \
    || fail "the launched programs got $(sort -u "$work/launch-token.log" | wc -l) different activation tokens in $launches launches"
  [[ "$(sort -u "$work/launch-platform.log")" == unset ]] \
    || fail "the launched programs were told a Qt platform: $(sort -u "$work/launch-platform.log" | tr '\n' ' ')"
  [[ "$(sort -u "$work/launch-fixed.log")" == unset ]] \
    || fail "the launched programs were given QT_WAYLAND_DISABLE_FIXED_POSITIONS: $(sort -u "$work/launch-fixed.log" | tr '\n' ' ')"
}
if ((launches > 0)); then
  check_launch_environment
  step "each of the $launches launched programs got an activation token of its own, no Qt platform and no placement switch"
fi

# --- The restart at the saved place ----------------------------------------------------------------
exit_bar
saved_place "$left,$top" || fail "exit saved $(setting POS Left),$(setting POS Top), not the bar's place $left,$top"
# The accessibility registry runs before the bar, as in a desktop session.
/usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0)' >/dev/null 2>&1 || true
start_bar QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_back "the restart"
step "exit saved $left,$top; the restarted bar stands there"

# --- The context menu by the keyboard: About and Help show, Escape closes them -----------------
# A screen reader is told each item as the keyboard goes through the menu, and then the
# dialog's button that takes the keyboard; the screen shows the dialog, and shows the bar alone
# again once Escape has closed it.
pointer mousemove 700 $((top + 200))
sleep 0.3
wait_alone "the bar alone before the menu"
cp "$work/look.miff" "$work/alone.miff"
dialogs=(About:6 Help:7)
if does menu-no-keys; then
  dialogs=()
  step "$wm does not always give the keyboard to the bar's context menu: the menu and dialog checks are left out under $wm"
fi
for dialog in "${dialogs[@]}"; do
  title=${dialog%%:*} downs=${dialog##*:}
  /usr/bin/python3 "$here/accessible-texts.py" --focus 4 >"$work/focus.txt" 2>/dev/null &
  listener=$!
  sleep 1.5
  open_menu_command "$downs"
  dialog_shown() { look && (($(changed_pixels alone look) > 5000)); }
  wait_for 10 "the $title dialog on the screen" dialog_shown
  wait "$listener" || true
  grep -q -x -F "menu item: $title" "$work/focus.txt" \
    || fail "the keyboard did not reach \"$title\" in the menu (a screen reader heard: $(tr '\n' ' ' <"$work/focus.txt"))"
  tail -1 "$work/focus.txt" | grep -q '^push button: ' \
    || fail "the $title dialog took no keyboard (a screen reader heard last: $(tail -1 "$work/focus.txt"))"
  keys Escape
  pointer mousemove 700 $((top + 200))
  wait_alone "the $title dialog closing on Escape"
  step "the menu by the keyboard ran $title: the dialog showed with the keyboard on its button \"$(tail -1 "$work/focus.txt" | sed 's/^push button: //')\", and Escape closed it"
done

# --- A drop from a native drag source on button 7 ----------------------------------------------
look before-source
QT_QPA_PLATFORM=wayland "$bin/dragsource" "$work/dropped file.txt" >"$work/dragsource.log" 2>&1 &
source_pid=$!
pids+=($source_pid)
source_shown() { look && [[ "$(changed_box before-source look)" != none ]]; }
wait_for 10 "the drag source on the screen" source_shown
sleep 1
look
# Where the compositor put it: what changed on the screen, its own drawing in the lower part
# (a title bar may lie above).
IFS='x+' read -r sw sh sx sy <<<"$(changed_box before-source look)"
press_x=$((sx + sw / 2)) press_y=$((sy + sh - 20))
hide_by_strip
wait_hidden "hiding before the drop"
touch_edge
wait_back "coming back before the drop"
source_press() { echo $((press_x + $1)) "$press_y"; }
drag_onto_button 7 source_press
dropped() { [[ "$(setting BUTTON_7 1)" == "$work/dropped file.txt" ]]; }
wait_for 10 "the drop stored on button 7 (it holds '$(setting BUTTON_7 1)', button 3 '$(setting BUTTON_3 1)')" dropped
kill "$source_pid" 2>/dev/null || true
wait "$source_pid" 2>/dev/null || true
# The box that names the position, as a screen reader finds it, and on the screen.
box_open() { /usr/bin/python3 "$here/accessible-texts.py" 2>/dev/null | grep -q '^alert: '; }
wait_for 10 "the message box after the drop (a screen reader finds no alert)" box_open
box_shown() { look && [[ "$(content_box)" != "290x27+$left+$top" ]]; }
wait_for 5 "the message box on the screen" box_shown
sleep 0.3
keys Return
# Away from the buttons, whose hints would show.
pointer mousemove 700 $((top + 200))
wait_alone "the message box closing on Return"
box_open && fail "a screen reader still finds the message box after Return"
step "a native drag dropped on button 7: the box showed and Return answered it, the file holds the name"

# --- Recall by a second start: back, the keyboard on button 1 -------------------------------------
for ((round = 1; round <= 3; round++)); do
  hide_by_strip
  wait_hidden "hiding before recall $round"
  timeout 20 "$app/pegrail" >>"$work/bar.log" 2>&1 || fail "recall $round: the second pegrail ended with status $?"
  wait_back "recall $round by a second start"
  keys Return
  launches=$((launches + 1))
  wait_hidden "recall $round, Return on button 1"
  wait_for 10 "launch $launches by Return after recall $round" launched
  touch_edge
  wait_back "recall $round, coming back by a touch"
done
check_launch_environment
step "3 recalls by a second start: the bar came back with the keyboard on button 1, and Return launched it"

# --- Windows over the bar's place, native and X: the bar above them, the keyboard with them ------
# A maximised terminal (foot natively, xterm on the compositor's XWayland) opens over the bar's
# place and takes what is typed. Kept on top, the bar stays above it; shown normally, the bar
# comes back above it by a touch of the sliver. Typing goes on across every hide and return,
# and every character arrives.
typed=$work/typed.txt
: >"$typed"
printf '#!/bin/sh\nexec cat >>"%s"\n' "$typed" >"$work/type-into.sh"
chmod +x "$work/type-into.sh"
typed_line() { [[ "$(tail -n 1 "$typed")" == "$1" ]]; }
cover_round() { # cover_round ROUND native|x on-top|normal
  local round=$1 kind=$2 style=$3 cover_pid what
  what="$kind window, the bar $style, round $round"
  # Kept on top, the bar is shown when the window opens; shown normally, it is hidden.
  if [[ "$style" == normal ]]; then
    hide_by_strip
    wait_hidden "$what: hiding"
  fi
  look before-cover
  if [[ "$kind" == native ]]; then
    foot --maximized "$work/type-into.sh" >>"$work/native.log" 2>&1 &
  else
    xterm -maximized -title pegrail-cover -e "$work/type-into.sh" 2>/dev/null &
  fi
  cover_pid=$!
  cover_shown() { look && (($(changed_pixels before-cover look) > 100000)); }
  wait_for 10 "the $what to show" cover_shown
  sleep 0.5
  [[ "$style" == normal ]] || wait_back "$what: above the window that opened over it"
  # Into the window beside the bar's place, and type; hide and type on; touch and type on.
  click_at $((left + 145)) $((top + 60)) 1
  sleep 0.3
  [[ "$style" == normal ]] || wait_back "$what: above the window clicked into"
  pointer type --delay 15 "before$round"
  if [[ "$style" == on-top ]]; then
    hide_by_strip
    wait_hidden "$what: hiding by the strip"
    pointer type --delay 15 "hidden$round"
  fi
  pointer mousemove 500 $((top + 120))
  touch_edge
  wait_back "$what: coming back by a touch above the window"
  pointer type --delay 15 "after$round"
  keys Return
  local line="before$round"
  [[ "$style" == normal ]] || line+="hidden$round"
  line+="after$round"
  wait_for 5 "every character typed across the touch, $what (the window got: $(tail -n 1 "$typed"))" typed_line "$line"
  sleep 1
  wait_back "$what: still above the window a second later"
  kill "$cover_pid" 2>/dev/null || true
  wait "$cover_pid" 2>/dev/null || true
  pointer mousemove 700 $((top + 200))
  wait_alone "the $what closing"
}
for style in on-top normal; do
  exit_bar
  if [[ "$style" == on-top ]]; then stay=YES; else stay=; fi
  sed -i "s/^StayOnTop=.*/StayOnTop=$stay/" "$app/pegrail.INI"
  start_bar
  wait_back "the start $style for the cover rounds"
  for kind in native x; do
    for ((round = 1; round <= cover_rounds; round++)); do cover_round "$round" "$kind" "$style"; done
  done
  step "$cover_rounds native and $cover_rounds X terminals over the bar's place, the bar $style: it stood above them, and every character typed across the hides and touches arrived"
done

# --- sleep hides at -426 and comes back -----------------------------------------------------------
exit_bar
pointer mousemove 700 700
"$app/sleep" >"$work/sleep.log" 2>&1 &
sleep_pid=$!
pids+=($sleep_pid)
sleep_settled() { look a && sleep 0.3 && look b && [[ "$(content_box a)" != none && "$(content_box a)" == "$(content_box b)" ]]; }
wait_for 10 "sleep on the screen" sleep_settled
no_x_window sleep || fail "sleep is an X window on $wm's XWayland: the native mode was not chosen"
home=$(content_box b)
IFS='x+' read -r home_w home_h home_x home_y <<<"$home"
# It opens centred on the desktop, as on X11.
centred="${home_w}x$home_h+$(((1024 - home_w) / 2))+$(((768 - home_h) / 2))"
[[ "$home" == "$centred" ]] || fail "sleep opened at $home, not centred on the desktop at $centred"
# Hidden at -426, it is 430 wide (its hide strip reaches 6 pixels further): 4 columns of it stay.
hidden="4x$home_h+0+$home_y"
for ((round = 1; round <= sleep_rounds; round++)); do
  click_at $((home_x + home_w - 8)) $((home_y + 100)) 1
  wait_content "$hidden" "sleep hiding in round $round"
  pointer mousemove 700 700
  pointer mousemove 1 $((home_y + 100 + RANDOM % 5))
  wait_content "$home" "sleep coming back in round $round"
  kill -0 "$sleep_pid" 2>/dev/null || fail "sleep ended"
done
step "$sleep_rounds rounds of sleep hiding at -426 (a 4-pixel sliver left) and coming back to $home"
kill "$sleep_pid" 2>/dev/null || true
wait "$sleep_pid" 2>/dev/null || true

# --- Two outputs side by side ---------------------------------------------------------------------
# The compositor again, with two outputs, each a window of the outer X server, put side by side;
# the bar on the right one hides at that output's left edge and leaves its sliver there.
for pid in "$wm_pid" "$xvfb_pid"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
start_xvfb "$work/xvfb-two.log" 2048x768
# The compositor's socket is named anew, after the new X server; none of the first is left.
rm -f "$XDG_RUNTIME_DIR"/wayland-* "$XDG_RUNTIME_DIR"/pegrail-*
display=${DISPLAY#:}
outer=$DISPLAY screen=$DISPLAY
outputs=2 start_wm
output_windows() { xwininfo -display "$outer" -root -children | awk '/ 1024x768\+/ {print $1}'; }
two_outputs() { (($(output_windows | wc -l) == 2)); }
wait_for 30 "$wm's two outputs on the X server" two_outputs
wait_for 10 "$wm's Wayland socket" wayland_socket
# The later of the two windows is the second output.
second=$(output_windows | sort | tail -1)
pointer windowmove "$second" 1024 0
# Its XWayland: the one its process names, or in the suite's own folder of X sockets the one that
# answers (the first compositor's may have left its socket).
xwayland_again() {
  local socket
  if [[ -z "${PEGRAIL_IN_NAMESPACE:-}" ]]; then
    DISPLAY=$(xwayland_display) && xwayland_answers
    return
  fi
  for socket in /tmp/.X11-unix/X*; do
    [[ "${socket##*/X}" != "$display" ]] || continue
    export DISPLAY=:${socket##*/X}
    xwayland_answers && return 0
  done
  return 1
}
wait_for 30 "$wm's XWayland with two outputs" xwayland_again
sleep 1
left=1200 top=300
write_settings '[COLOR]' 'Table=clFuchsia'
start_bar
wait_back "the start on the right output"
no_x_window pegrail || fail "the bar on two outputs is an X window on $wm's XWayland"
for ((round = 1; round <= 10; round++)); do
  hide_by_strip
  wait_bar_at $((1024 - 287)) "$top" "two outputs, round $round, hiding" 1024
  pointer mousemove 1500 $((top + 120))
  pointer mousemove 1025 $((top + 13 + RANDOM % 5))
  wait_back "two outputs, round $round, coming back from the right output's edge"
done
step "two outputs: 10 rounds of hiding at the right output's left edge (its sliver at 1024, nothing on the left output), back by a touch there"

# --- A Wayland session without an X server --------------------------------------------------------
# Where no DISPLAY is set (no XWayland), the bar runs natively all the same.
exit_bar
start_bar -u DISPLAY
wait_back "a start without DISPLAY"
step "the bar started without DISPLAY stands at $left,$top"
echo "PASS [$wm] in $SECONDS s"
