# SPDX-License-Identifier: MIT
# The desktop suites' session (sourced by desktop-suite.sh and native-suite.sh, which set wm and
# bin): what each window manager and compositor does, the namespace, user and session bus the
# suite runs in, a fresh X server with the window manager or the nested compositor on it (and its
# XWayland), the outer pointer and keyboard, and the suite's report: step and fail.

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
#   no-layer-shell  offers no layer shell: the programs run on its XWayland, also in a build that
#                   could run them natively
#   layer-shell     offers the layer shell: the X11 suite tells the programs QT_QPA_PLATFORM=xcb
#   native          offers the layer shell: the programs run natively, as its own Wayland clients
#                   (the bar and sleep as layer surfaces), tested by native-suite.sh
#   drags-lag       its nested cursor stops a pixel or two short of the outer pointer's last moves
#                   in a drag: the drag check asks that the bar went toward the pointer, to within 3
#                   pixels, and that the saved place is where the bar stands
declare -A does=(
  [openbox]="" [xfwm4]="" [kwin]="" [fluxbox]="" [icewm]=""
  [mutter]="late-clicks"
  [i3]="no-above no-minimise"
  [mutter-wayland]="wayland namespace late-clicks no-layer-shell"
  [kwin-wayland]="wayland namespace layer-shell"
  [weston]="wayland relative-pointer no-above places-dialogs menu-no-keys far-completion keys-to-new no-raise"
  [sway]="wayland refuses-root places-windows no-above lists-no-x no-minimise keys-to-new no-raise layer-shell"
  [kwin-native]="wayland namespace native"
  [sway-native]="wayland refuses-root native"
  [labwc-native]="wayland namespace native drags-lag"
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
  ! does native || tools+=(foot convert)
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
    kwin-wayland | kwin-native)
      # KDE Plasma's compositor, as mutter-wayland. Its program file carries a capability that
      # root may not use here ("Operation not permitted"): a plain copy runs. Without a GPU it
      # composites with QPainter and Qt Quick's software renderer. Each output is a window of
      # its own on the X server.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
      KWIN_COMPOSE=Q QT_QUICK_BACKEND=software LIBGL_ALWAYS_SOFTWARE=1 "$work/kwin_wayland" \
        --x11-display "$DISPLAY" --xwayland --socket "$WAYLAND_DISPLAY" --width 1024 --height 768 \
        --output-count "${outputs:-1}" >"$work/wm.log" 2>&1 & ;;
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
    sway-native)
      # As sway, but the windows tile, as sway's users have them: a terminal fills the output,
      # over the bar's place. The drag source floats apart from the bar; the outputs stand side
      # by side.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      printf '%s\n' 'xwayland force' 'default_border none' 'output X11-1 position 0 0' 'output X11-2 position 1024 0' \
        'for_window [title="^pegrail-drag-source$"] floating enable, move position 600 500' >"$work/sway.conf"
      WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=${outputs:-1} sway -V -c "$work/sway.conf" >"$work/wm.log" 2>&1 &
      ;;
    labwc-native)
      # A stacking compositor of wlroots, nested as sway is.
      export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=pegrail-$display
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=${outputs:-1} labwc -V >"$work/wm.log" 2>&1 &
      ;;
    *) echo "unknown window manager: $wm"; exit 2 ;;
  esac
  wm_pid=$!
  pids+=($wm_pid)
}
# sway and labwc name their Wayland socket themselves: the one in the runtime folder.
wayland_socket() {
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && return 0
  local socket
  socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -1)
  [[ -n "$socket" ]] && export WAYLAND_DISPLAY=$socket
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
  wait_for 10 "$wm's Wayland socket" wayland_socket
  # sway names its socket for its programs (SWAYSOCK), as in a sway session.
  sway_socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*.sock' -print -quit 2>/dev/null)
  [[ -z "$sway_socket" ]] || export SWAYSOCK=$sway_socket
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
