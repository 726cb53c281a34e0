# SPDX-License-Identifier: MIT
# Bounded waits for the scripts that drive the real programs (sourced). The caller defines
# fail MESSAGE, which reports and exits.

# wait_for SECONDS WHAT COMMAND...: polls until the command succeeds; fails naming WHAT.
wait_for() {
  local seconds=$1 what=$2; shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.02
  done
}
