# SPDX-License-Identifier: MIT
# The desktop suite's X session (sourced): bounded waits and a fresh X server. The caller
# defines fail MESSAGE, which reports and exits, and the array pids of the processes to end at
# exit.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wait-for.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

# start_xvfb LOG [WIDTHxHEIGHT]: xvfb_start's server, ended at exit. In the suite's own namespace
# (a private folder of X sockets, where no other server can meet it) on a high display, so that
# the nested compositor's XWayland finds the low ones free, as in a desktop session (mutter: :0
# public, :1 for its own services).
start_xvfb() {
  xvfb_start ${PEGRAIL_IN_NAMESPACE:+--high} "$@" || fail "$xvfb_failure"
  pids+=("$xvfb_pid")
}
