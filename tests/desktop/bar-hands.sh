# SPDX-License-Identifier: MIT
# The desktop suites' bar (sourced after session.sh): its folder, with the programs and a
# launched script that logs what it was given; its settings file read back; what a hand does to
# it (at left, top: where it stands); and the screen as the user sees it.
app=$work/app
mkdir -p "$app"
# The programs alone: their translations are built in.
cp "$bin/pegrail" "$bin/sleep" "$app/"
log=$work/launches.log
cat >"$work/launch.sh" <<SCRIPT
#!/bin/sh
echo launched >>"$log"
# What a launched program was given: a Qt platform (never the bar's own), the compositor's
# activation token (a native bar's), and Qt's Wayland placement switch (never).
echo "\${QT_QPA_PLATFORM-unset}" >>"$work/launch-platform.log"
echo "\${XDG_ACTIVATION_TOKEN-unset}" >>"$work/launch-token.log"
echo "\${QT_WAYLAND_DISABLE_FIXED_POSITIONS-unset}" >>"$work/launch-fixed.log"
SCRIPT
chmod +x "$work/launch.sh"
echo "dropped" >"$work/dropped file.txt"

write_settings() { # write_settings [LINE...]: button 1 launches launch.sh, the bar at left, top; then the lines
  printf '[BUTTON_1]\n1=%s\n[POS]\nTop=%s\nLeft=%s\n' "$work/launch.sh" "$top" "$left" >"$app/pegrail.INI"
  (($# == 0)) || printf '%s\n' "$@" >>"$app/pegrail.INI"
}
setting() { # setting SECTION KEY: a value of the settings file
  awk -v s="[$1]" -v k="$2" '
    /^\[/ {inside = ($0 == s); next}
    inside && index($0, k "=") == 1 {print substr($0, length(k) + 2); exit}' "$app/pegrail.INI"
}

hide_by_strip() { click_at $((left + 288)) $((top + 13)) 1; }
launch_button_1() { click_at $((left + 37)) $((top + 14)) 1; }
touch_edge() { pointer mousemove 1 $((top + 13 + RANDOM % 5)); }
drag_bar_by() { # drag_bar_by DX DY: press the position icon, move by DX,DY in steps, release
  rest_before $((left + 12)) $((top + 12))
  pointer mousemove $((left + 12)) $((top + 12)) mousedown 1
  # A compositor begins to carry the bar once the press has reached it.
  [[ -z "$outer" ]] || sleep 0.3
  for i in 1 2 3 4 5 6 7 8; do pointer mousemove $((left + 12 + $1 * i / 8)) $((top + 12 + $2 * i / 8)); sleep 0.03; done
  pointer mouseup 1
}
button_centre() { echo $((left + 27 + 24 * ($1 - 1) + 10)) $((top + 14)); }
open_menu_command() { # open_menu_command DOWNS: right-click button 5, go down to the command, run it
  click_at $((left + 27 + 24 * 4 + 10)) $((top + 14)) 3
  sleep 0.3
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys Return
}
# drag_onto_button BUTTON WHERE: presses the drag source at the point that WHERE ATTEMPT prints
# ("x y"; it may bring the source forward first) until the source says that its drag began (a
# press may go to activating the source first, as kwin does), carries the drag onto the button in
# steps and lets go there.
drag_onto_button() {
  local button=$1 where=$2 attempt deadline px py tx ty i
  drag_started() { grep -q 'drag started' "$work/dragsource.log"; }
  for attempt in 1 2 3 4 5; do
    read -r px py < <("$where" "$attempt")
    # The pointer rests on the source before the press: a compositor gives the press to the window
    # that it has seen the pointer enter.
    pointer mousemove "$px" "$py"
    sleep 0.3
    pointer mousedown 1
    deadline=$((SECONDS + 3))
    until drag_started || ((SECONDS >= deadline)); do sleep 0.05; done
    drag_started && break
    step "press $attempt on the drag source at $px,$py began no drag; pressing again"
    pointer mouseup 1
    sleep 0.5
  done
  wait_for 10 "the drag to begin" drag_started
  sleep 0.2
  read -r tx ty < <(button_centre "$button")
  for i in 1 2 3 4 5 6 7 8; do
    pointer mousemove $((px + (tx - px) * i / 8)) $((py + (ty - py) * i / 8))
    sleep 0.05
  done
  # Two last moves over the button, so that the bar has surely seen the drag over it.
  pointer mousemove $((tx + 1)) "$ty"
  sleep 0.3
  pointer mousemove "$tx" "$ty"
  sleep 0.3
  pointer mouseup 1
}

shot() { # shot FILE X Y WIDTH HEIGHT: that part of the screen the user sees
  import -display "$screen" -window root -crop "$4x$5+$2+$3" +repage "$1" 2>/dev/null
}
differing() { # differing A B: how many pixels of two pictures of one size differ, beyond noise
  compare -fuzz 6% -metric AE "$1" "$2" null: 2>&1 | awk '{printf "%d\n", $1}'
}
