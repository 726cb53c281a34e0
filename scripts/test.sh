#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything with the tests and runs the whole suite headless,
# in stages, and prints each stage's time at the end:
#   build       the programs, tests and benchmarks (build-test/; warnings are errors)
#   unit        the unit tests, the fuzz loop, the installed layout and the Debian package
#   desktop     the desktop suite under each window manager and Wayland compositor
#   sanitizers  the unit tests and the fuzz loop again, built with AddressSanitizer and
#               UndefinedBehaviorSanitizer (build-asan/): the first fault stops the test that met it
#   debian13    all of it once more inside a Debian 13 system made with debootstrap
#               (tests/debian13/stage.sh; kept in ~/.cache/pegrail/debian13 and reused)
# Usage: scripts/test.sh [STAGE...]   (no stage: all of them, in this order)
set -euo pipefail
cd "$(dirname "$0")/.."
all=(build unit desktop sanitizers debian13)
stages=("$@")
[[ ${#stages[@]} -gt 0 ]] || stages=("${all[@]}")
for stage in "${stages[@]}"; do
  [[ " ${all[*]} " == *" $stage "* ]] || { echo "unknown stage: $stage (stages: ${all[*]})" >&2; exit 2; }
done

times=()
report() {
  local status=$?
  echo "--- stage times"
  printf '%s\n' "${times[@]}"
  ((status == 0)) && echo "all stages passed" || echo "FAILED (status $status)"
}
trap report EXIT
run_stage() { # run_stage NAME COMMAND...
  local name=$1 start=$SECONDS; shift
  echo "=== stage $name"
  "$@" || { times+=("$(printf '%-11s %4d s  FAILED' "$name" $((SECONDS - start)))"); return 1; }
  times+=("$(printf '%-11s %4d s' "$name" $((SECONDS - start)))")
}

export QT_QPA_PLATFORM=offscreen
configure() { # configure FOLDER OPTIONS...
  local folder=$1; shift
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGRAIL_TESTS=ON \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} "$@"
}
# Each stage's steps are chained with &&: a function called as "$@" || ... runs without errexit.
build() {
  configure build-test -DPEGRAIL_BENCH=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON &&
    cmake --build build-test -j"$(nproc)"
}
unit() { ctest --test-dir build-test --output-on-failure -j"$(nproc)" -LE desktop; }
# The desktop suites run side by side, each on an X server of its own: they spend their time
# waiting for windows, not computing (PEGRAIL_DESKTOP_JOBS at a time; half the cores, at least 2).
desktop_jobs() { echo "${PEGRAIL_DESKTOP_JOBS:-$(( $(nproc) / 2 > 2 ? $(nproc) / 2 : 2 ))}"; }
# A suite that fails is run once more, and its failure stays in the output: one run under nested
# mutter (GNOME's Wayland session) in about a dozen has lost the bar in a cover round ("pegrail
# ended"), which no rerun has shown again yet.
desktop() { ctest --test-dir build-test --output-on-failure -L desktop -j"$(desktop_jobs)" --repeat until-pass:2; }
sanitizers() {
  configure build-asan -DPEGRAIL_SANITIZE=ON &&
    cmake --build build-asan -j"$(nproc)" &&
    UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
}
debian13() { PEGRAIL_DESKTOP_JOBS=$(desktop_jobs) tests/debian13/stage.sh; }

run_stage deps scripts/install-deps.sh
# Every build (the test build, the sanitizers', the Debian package's) compiles through ccache, kept
# outside the checkout: what an earlier run compiled from the same sources is not compiled again,
# wherever the checkout lies.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=/ CCACHE_NOHASHDIR=true
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pegrail/ccache}
fi
for stage in "${stages[@]}"; do
  # The unit and desktop stages need the build.
  [[ "$stage" != unit && "$stage" != desktop || -d build-test/bin || " ${stages[*]} " == *" build "* ]] || run_stage build build
  run_stage "$stage" "$stage"
done
