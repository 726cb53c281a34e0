# SPDX-License-Identifier: MIT
# A fresh X server for the tests, the benchmarks and the soak (sourced).
#
# xvfb_start [--high] LOG [WIDTHxHEIGHT]: starts Xvfb (1024x768 unless told; its messages in LOG)
# and returns once it answers, with DISPLAY exported and its process in xvfb_pid. It keeps its
# state (RandR monitors among it) when its last client leaves. It takes a display it finds free
# itself, so that servers started side by side never meet. With --high it takes a random high
# one instead (where the low ones must stay free, as for a nested compositor's XWayland): a
# number whose lock file in /tmp another server holds is passed over, and a start that fails is
# tried again. When no server answers it returns 1, with why in xvfb_failure.
# xvfb_stop: ends the server xvfb_start started, if it still runs.

xvfb_start() {
  local high=0
  [[ $1 == --high ]] && { high=1; shift; }
  local log=$1 size=${2:-1024x768} try number fd
  for try in 1 2 3 4 5 6 7 8; do
    local display=()
    if ((high)); then
      number=$((50 + RANDOM % 400))
      [[ ! -e /tmp/.X$number-lock ]] || continue
      display=(":$number")
    fi
    # The server writes its display's number once it takes connections.
    exec {fd}< <(exec Xvfb "${display[@]}" -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset 2>"$log")
    xvfb_pid=$!
    if read -r -t 10 -u "$fd" number; then
      exec {fd}<&-
      export DISPLAY=:$number
      local deadline=$((SECONDS + 10))
      until xdpyinfo >/dev/null 2>&1; do
        kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)) || break
        sleep 0.02
      done
      xdpyinfo >/dev/null 2>&1 && return 0
    else
      exec {fd}<&-
    fi
    xvfb_stop
    ((high)) || break
  done
  xvfb_failure="the X server did not start: $(tail -3 "$log" 2>/dev/null)"
  return 1
}

xvfb_stop() {
  [[ -n ${xvfb_pid:-} ]] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
