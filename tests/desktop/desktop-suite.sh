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

# --- What each window manager and compositor does -----------------------------------------------
# The one place where they differ, read by the checks below (does WORD), never by name:
#   wayland         a Wayland compositor nested on the X server; the programs use its XWayland
#   namespace       its XWayland takes the first free display from :0: as root, the suite runs it
#                   in a mount and network namespace of its own, with a private folder of X sockets
#   refuses-root    the suite runs as nobody
#   late-clicks     drops a click that reaches a window in the first moments after it is mapped
#   relative-pointer follows the outer pointer's motion relative to where it was
#   places-windows  puts every X window where it likes (sway: in the middle of the screen)
#   no-above        keeps no _NET_WM_STATE_ABOVE: the stacking check is left out
#   places-dialogs  places the X clients' dialogs itself: the centring check is left out
#   menu-no-keys    does not always give the keyboard to an X client's context menu: the dialog
#                   checks are left out
#   far-completion  puts a completion list away from its field and keeps the keyboard from it
#   lists-no-x      serves no taskbar a list of the X windows
#   no-minimise     minimises no window: a second start recalls the bar, never its entry
#   keys-to-new     gives the keyboard to every window it maps, whatever the window asks: the
#                   typing checks are left out
#   no-raise        raises no X window at a program's request nor at a pager's
declare -A does=(
  [openbox]="" [xfwm4]="" [kwin]="" [fluxbox]="" [icewm]=""
  [mutter]="late-clicks"
  [i3]="no-above no-minimise"
  [mutter-wayland]="wayland namespace late-clicks"
  [kwin-wayland]="wayland namespace"
  [weston]="wayland relative-pointer no-above places-dialogs menu-no-keys far-completion keys-to-new no-raise"
  [sway]="wayland refuses-root places-windows no-above lists-no-x no-minimise keys-to-new no-raise"
)
[[ -v "does[$wm]" ]] || { echo "unknown window manager: $wm"; exit 2; }
does() { [[ " ${does[$wm]} " == *" $1 "* ]]; }
wayland=0
! does wayland || wayland=1

# A compositor whose XWayland takes the first free display runs in a namespace of its own as root,
# so that its X servers meet no other (and no other program meets them); without one they would
# meet the machine's other X servers: the suite stops, saying why.
if does namespace && [[ $EUID == 0 && -z "${PEGRAIL_IN_NAMESPACE:-}" ]]; then
  probe=$(unshare --mount --net true 2>&1) \
    || { echo "FAIL [$wm]: no mount and network namespace of its own for $wm's XWayland: unshare: $probe"; exit 1; }
  mkdir -p -m 1777 /tmp/.X11-unix
  exec env PEGRAIL_IN_NAMESPACE=1 unshare --mount --net -- \
    bash -c 'mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix && exec "$0" "$@"' "$(realpath "$0")" "$wm" "$bin"
fi

# A compositor that refuses to run as root: the whole suite runs as nobody then.
if does refuses-root && [[ $EUID == 0 ]]; then
  exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$(realpath "$0")" "$wm" "$bin"
fi

# Everything runs inside one session bus (mutter and kwin want one) with a fresh X server.
if [[ -z "${PEGRAIL_IN_SESSION:-}" ]]; then
  tools=(Xvfb xdotool xwininfo xprop xdpyinfo dbus-run-session import compare xrandr xterm)
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
    || { echo "FAIL: /usr/bin/python3 with pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"; exit 1; }
  ((wayland == 0)) || tools+=(weston-terminal)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
  done
  # Services that the bus starts (kwin's) may outlive the session: they get a transcript file,
  # never this script's output, which a test runner reads to its end.
  transcript=$(mktemp /tmp/pegrail-desktop-transcript.XXXXXX)
  status=0
  PEGRAIL_IN_SESSION=1 dbus-run-session -- "$0" "$@" </dev/null >"$transcript" 2>&1 || status=$?
  grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' "$transcript" || true
  rm -f "$transcript"
  exit "$status"
fi

work=$(mktemp -d /tmp/pegrail-desktop.XXXXXX)
pids=()
cleanup() {
  local pid
  # What the bus started for the window manager goes with it.
  for pid in $(pgrep -P "$PPID" -x dbus-daemon); do pkill -P "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  # A file system that the bus started in the suite's home (gvfs's) goes before the home does.
  for mount in $(awk -v work="$work/" 'index($2, work) == 1 {print $2}' /proc/mounts); do
    fusermount -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
  done
  [[ -n "${PEGRAIL_KEEP_WORK:-}" ]] || rm -rf "$work" 2>/dev/null || true
}
trap 'status=$?; ((status == 0)) || echo "FAIL [$wm]: the suite stopped (status $status) at line $LINENO"; cleanup' EXIT

step() { echo "[$wm] $(printf "%4d s" "$SECONDS") $*"; }
fail() {
  echo "FAIL [$wm]: $*"
  command -v import >/dev/null && import -display "${outer:-$DISPLAY}" -window root "/tmp/pegrail-desktop-$wm-failure.png" 2>/dev/null \
    && echo "screenshot: /tmp/pegrail-desktop-$wm-failure.png"
  [[ -f "$work/bar.log" ]] && { echo "--- bar output"; tail -20 "$work/bar.log"; }
  [[ -n "${outer:-}" && -f "$work/wm.log" ]] && { echo "--- $wm output"; tail -10 "$work/wm.log"; }
  exit 1
}
source "$here/xsession.sh"

# --- X server and window manager --------------------------------------------------------------
start_xvfb "$work/xvfb.log"
display=${DISPLAY#:}

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
# Services that the bus starts for the window manager draw on this display too.
dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME 2>/dev/null || true
start_wm() {
  # A nested compositor draws on the outer X server, also when it starts again.
  local -x DISPLAY=${outer:-$DISPLAY}
  case "$wm" in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    mutter) mutter --x11 --replace --sm-disable >"$work/wm.log" 2>&1 & ;;
    kwin) KDE_DEBUG=0 kwin_x11 --replace >"$work/wm.log" 2>&1 & ;;
    fluxbox)
      # No wallpaper: fluxbox's wallpaper tool would put up a message window of its own.
      mkdir -p "$HOME/.fluxbox" && echo 'background: none' >"$HOME/.fluxbox/overlay"
      printf 'session.styleOverlay: %s\n' "$HOME/.fluxbox/overlay" >"$HOME/.fluxbox/init"
      fluxbox >"$work/wm.log" 2>&1 & ;;
    icewm) icewm >"$work/wm.log" 2>&1 & ;;
    i3)
      # i3 tiles windows, frames floating ones and stretches them to 75x50 at least, whatever a
      # window asks for: only the user's configuration lets the bar float frameless at its size.
      printf '%s\n' '# i3 config file (v4)' 'font pango:monospace 8' 'floating_minimum_size -1 x -1' \
        'default_floating_border none' 'for_window [class=".*"] floating enable, border none' >"$work/i3.conf"
      i3 -c "$work/i3.conf" >"$work/wm.log" 2>&1 & ;;
    mutter-wayland)
      # GNOME's compositor as a Wayland session nested in the X server, the programs on its
      # XWayland display; the output is the size of the X server's screen.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --sm-disable \
        --wayland-display="$WAYLAND_DISPLAY" >"$work/wm.log" 2>&1 & ;;
    kwin-wayland)
      # KDE Plasma's compositor, as mutter-wayland. Its program file carries a capability that
      # root may not use here ("Operation not permitted"): a plain copy runs. Without a GPU it
      # composites with QPainter and Qt Quick's software renderer.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
      KWIN_COMPOSE=Q QT_QUICK_BACKEND=software LIBGL_ALWAYS_SOFTWARE=1 "$work/kwin_wayland" \
        --x11-display "$DISPLAY" --xwayland --socket "$WAYLAND_DISPLAY" --width 1024 --height 768 \
        >"$work/wm.log" 2>&1 & ;;
    weston)
      # A Wayland session: weston nested in the X server, the programs on its XWayland display.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      weston --backend=x11-backend.so --xwayland --use-pixman --width=1024 --height=768 \
        --socket="$WAYLAND_DISPLAY" >"$work/wm.log" 2>&1 & ;;
    sway)
      # As weston. sway floats the windows frameless at their own size (as i3 does with the
      # same lines) and centres them all: the drag source is put apart from the bar.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      printf '%s\n' 'xwayland force' 'floating_minimum_size -1 x -1' 'default_border none' \
        'default_floating_border none' 'for_window [class=".*"] floating enable, border none' \
        'for_window [title="^pegrail-drag-source$"] move position 40 40' >"$work/sway.conf"
      WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 sway -V -c "$work/sway.conf" >"$work/wm.log" 2>&1 &
      ;;
    *) echo "unknown window manager: $wm"; exit 2 ;;
  esac
  wm_pid=$!
  pids+=($wm_pid)
}
start_wm
# In a Wayland session the programs' X server is the compositor's XWayland; the outer one (outer)
# gives the compositor its input and shows what the compositor shows.
outer=""
if ((wayland)); then
  # The XWayland of the compositor. mutter starts it at once and names its display on its
  # command line; kwin 6 starts it only when the first X client comes, on a socket it listens
  # on itself, which is the only one beside the outer server's in the suite's own folder of X
  # sockets; weston and sway name it in their log (weston starts it at the first X client).
  xwayland_process() {
    local pid
    for pid in $(pgrep -x Xwayland); do
      [[ "$(ps -o ppid= -p "$pid" | tr -d ' ')" == "$wm_pid" ]] && { echo "$pid"; return 0; }
    done
    return 1
  }
  xwayland_display() {
    local pid socket
    pid=$(xwayland_process) && tr '\0' '\n' <"/proc/$pid/cmdline" | grep -x -m1 ':[0-9]*' && return 0
    if [[ -n "${PEGRAIL_IN_NAMESPACE:-}" ]]; then
      for socket in /tmp/.X11-unix/X*; do
        [[ -S "$socket" && "${socket##*/X}" != "$display" ]] && { echo ":${socket##*/X}"; return 0; }
      done
    fi
    grep -o -E 'xserver listening on display :[0-9]+|Starting Xwayland on :[0-9]+' "$work/wm.log" | head -1 | grep -o ':[0-9]*'
  }
  # XWayland answers, with the authority file on its command line where it has one (mutter's
  # and kwin's), read once it runs.
  xwayland_answers() {
    xdpyinfo >/dev/null 2>&1 && return 0
    local pid authority
    if pid=$(xwayland_process) && authority=$(tr '\0' '\n' <"/proc/$pid/cmdline" | grep -A1 -x -- -auth | tail -1) \
      && [[ -n "$authority" && "$authority" != -auth ]]; then
      export XAUTHORITY=$authority
    fi
    xdpyinfo >/dev/null 2>&1
  }
  wait_for 30 "$wm's XWayland display" xwayland_display
  # sway names its Wayland socket itself: the one in the runtime folder.
  if [[ ! -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]]; then
    WAYLAND_DISPLAY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -1)
  fi
  outer=$DISPLAY
  export DISPLAY=$(xwayland_display)
  wait_for 30 "$wm's XWayland to answer" xwayland_answers
  step "$wm runs nested; the programs use its XWayland display $DISPLAY in its Wayland session"
fi
# The pointer and the keyboard. In a Wayland session they are the outer X server's, which the
# compositor takes for its own input, as a user's hands would be: input made up inside XWayland
# would bypass the compositor, and then the two disagree about the buttons.
pointer() { DISPLAY=${outer:-$DISPLAY} xdotool "$@"; }
keys() { DISPLAY=${outer:-$DISPLAY} xdotool key "$@"; }
# rest_before X Y: sway now and then loses a press that follows the pointer's arrival on a
# window at once, so in a Wayland session the pointer comes to rest beside X,Y first.
rest_before() {
  [[ -z "$outer" ]] && return
  pointer mousemove $(($1 - 1)) "$2"
  sleep 0.2
}
click_at() { rest_before "$1" "$2"; pointer mousemove "$1" "$2" click "$3"; } # click_at X Y BUTTON

# A hand's next click comes a moment after a window shows: mutter drops a click that reaches a
# window shown without the focus in the first 200 ms or so after it is mapped (at its start as
# after a return).
settle_after_map() { ! does late-clicks || sleep 0.3; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# A heavy window manager (kwin) now and then fails to come up on a busy machine: one more try.
wait_for_wm() {
  local deadline=$((SECONDS + 45))
  until wm_running || ((SECONDS >= deadline)); do sleep 0.1; done
  if ! wm_running; then
    step "the window manager did not come up in 45 s; starting it again (its log: $(tail -3 "$work/wm.log" | tr '\n' ' '))"
    kill "$wm_pid" 2>/dev/null || true
    start_wm
  fi
  wait_for 60 "the window manager" wm_running
  sleep 1
}
wait_for_wm
# A compositor that follows the outer pointer's motion relative to where it was: the corner puts
# both pointers at 0,0, and from then on they agree.
! does relative-pointer || pointer mousemove 0 0
# What the user sees: the X server's screen, or in a Wayland session the outer one, where the
# compositor shows its output at 0,0 in the screen's size.
screen=${outer:-$DISPLAY}

# --- The bar, from a prepared settings file -----------------------------------------------------
app=$work/app
mkdir -p "$app"
cp "$bin/pegrail" "$bin/sleep" "$app/"
# The translations lie beside the programs, as in the build folder.
cp -r "$bin/translations" "$app/"
log=$work/launches.log
cat >"$work/launch.sh" <<SCRIPT
#!/bin/sh
echo launched >>"$log"
echo "\${QT_QPA_PLATFORM-unset}" >>"$work/launch-platform.log"
SCRIPT
chmod +x "$work/launch.sh"
echo "dropped" >"$work/dropped file.txt"
left=200 top=300
cat >"$app/pegrail.INI" <<INI
[BUTTON_1]
1=$work/launch.sh
[POS]
Top=$top
Left=$left
[FORM_STYLE]
StayOnTop=YES
INI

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
setting() { # setting SECTION KEY: a value of the settings file
  awk -v s="[$1]" -v k="$2" '
    /^\[/ {inside = ($0 == s); next}
    inside && index($0, k "=") == 1 {print substr($0, length(k) + 2); exit}' "$app/pegrail.INI"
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
# The bar runs on X11 in a Wayland session; the programs it starts run where the session puts them.
if ((launches > 0)); then
  [[ "$(sort -u "$work/launch-platform.log")" == unset ]] ||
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
# A press may go to activating the drag source first (kwin): press again until the drag begins.
drag_started() { grep -q 'drag started' "$work/dragsource.log"; }
for attempt in 1 2 3 4 5; do
  timeout 5 xdotool windowactivate --sync "$source_id" 2>/dev/null || true
  # Where the source stands now: a window manager may place it only after it has been mapped
  # (kwin shows it at 0,0 first).
  read -r sx sy _ _ < <(geometry_of "$source_id")
  # The pointer rests on the source before the press: a compositor gives the press to the window
  # that it has seen the pointer enter.
  pointer mousemove $((sx + 60 + attempt)) $((sy + 30))
  sleep 0.3
  pointer mousedown 1
  deadline=$((SECONDS + 3))
  until drag_started || ((SECONDS >= deadline)); do sleep 0.05; done
  drag_started && break
  step "press $attempt on the drag source began no drag; pressing again"
  pointer mouseup 1
  sleep 0.5
done
wait_for 10 "the drag to begin" drag_started
sleep 0.2
target_x=$((left + 27 + 24 * 6 + 10)) target_y=$((top + 14))
for i in 1 2 3 4 5 6 7 8; do
  pointer mousemove $((sx + 60 + (target_x - sx - 60) * i / 8)) $((sy + 30 + (target_y - sy - 30) * i / 8))
  sleep 0.05
done
# Two last moves over button 7, so that the bar has surely seen the drag over it.
pointer mousemove $((target_x + 1)) "$target_y"
sleep 0.3
pointer mousemove "$target_x" "$target_y"
sleep 0.3
pointer mouseup 1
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
button_centre() { echo $((left + 27 + 24 * ($1 - 1) + 10)) $((top + 14)); }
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
open_menu_command() { # open_menu_command DOWNS: right-click button 5, go down to the command, run it
  click_at $((left + 27 + 24 * 4 + 10)) $((top + 14)) 3
  sleep 0.3
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys Return
}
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
echo "PASS [$wm]"
