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

# start_xvfb LOG [WIDTHxHEIGHT]: a fresh X server (1024x768 unless told) on a free display,
# exported as DISPLAY; its process is xvfb_pid. It keeps its state (RandR monitors among it) when
# its last client leaves.
start_xvfb() {
  local display=$((50 + RANDOM % 400))
  while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
  export DISPLAY=:$display
  Xvfb "$DISPLAY" -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset >"$1" 2>&1 &
  xvfb_pid=$!
  pids+=($xvfb_pid)
  wait_for 10 "the X server" xdpyinfo
}
