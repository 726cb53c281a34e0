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
# In the suite's own namespace (a private folder of X sockets, no other server) it takes :50, so
# that the nested compositor's XWayland finds the low displays free, as in a desktop session.
start_xvfb() {
  local number
  if [[ -n "${PEGRAIL_IN_NAMESPACE:-}" ]]; then
    export DISPLAY=:50
    Xvfb "$DISPLAY" -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset >"$1" 2>&1 &
    xvfb_pid=$!
    pids+=($xvfb_pid)
    wait_for 10 "the X server" xdpyinfo
    return
  fi
  exec {displayfd}< <(Xvfb -displayfd 1 -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset 2>"$1")
  xvfb_pid=$!
  pids+=($xvfb_pid)
  read -r -t 10 -u "$displayfd" number || fail "the X server did not start: $(tail -3 "$1")"
  exec {displayfd}<&-
  export DISPLAY=:$number
  wait_for 10 "the X server" xdpyinfo
}
