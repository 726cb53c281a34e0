# SPDX-License-Identifier: MIT
# Shared by the desktop suite and the soak (sourced): bounded waits and a fresh X server.
# The caller defines fail MESSAGE, which reports and exits, and the array pids of the processes
# to end at exit.

# wait_for SECONDS WHAT COMMAND...: polls until the command succeeds; fails naming WHAT.
wait_for() {
  local seconds=$1 what=$2; shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.02
  done
}

# start_xvfb LOG [WIDTHxHEIGHT]: a fresh X server (1024x768 unless told) on a display that it
# chooses free itself (so that suites side by side never meet), exported as DISPLAY; its process
# is xvfb_pid. It keeps its state (RandR monitors among it) when its last client leaves.
# In the suite's own namespace (a private folder of X sockets, where no other server can meet it)
# it takes a high display, so that the nested compositor's XWayland finds the low ones free, as in
# a desktop session (mutter: :0 public, :1 for its own services). The lock files are in the
# shared /tmp: a number another suite holds is passed over, and a start that fails is tried again.
start_xvfb() {
  local number
  if [[ -n "${PEGRAIL_IN_NAMESPACE:-}" ]]; then
    local try deadline
    for try in 1 2 3 4 5 6 7 8; do
      number=$((50 + RANDOM % 400))
      [[ ! -e /tmp/.X$number-lock ]] || continue
      Xvfb ":$number" -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset >"$1" 2>&1 &
      xvfb_pid=$!
      export DISPLAY=:$number
      deadline=$((SECONDS + 10))
      until xdpyinfo >/dev/null 2>&1 || ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS >= deadline)); do sleep 0.05; done
      if xdpyinfo >/dev/null 2>&1; then
        pids+=($xvfb_pid)
        return 0
      fi
      kill "$xvfb_pid" 2>/dev/null || true
      wait "$xvfb_pid" 2>/dev/null || true
    done
    fail "the X server did not start: $(tail -3 "$1")"
  fi
  exec {displayfd}< <(Xvfb -displayfd 1 -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset 2>"$1")
  xvfb_pid=$!
  pids+=($xvfb_pid)
  read -r -t 10 -u "$displayfd" number || fail "the X server did not start: $(tail -3 "$1")"
  exec {displayfd}<&-
  export DISPLAY=:$number
  wait_for 10 "the X server" xdpyinfo
}
