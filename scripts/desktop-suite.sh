#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the programs and runs the desktop suite under one window
# manager: openbox, xfwm4, mutter, kwin, fluxbox, icewm, i3, or a nested Wayland session:
# mutter-wayland (GNOME), kwin-wayland (KDE Plasma), weston or sway.
# Usage: scripts/desktop-suite.sh WINDOW_MANAGER [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
wm=${1:?usage: scripts/desktop-suite.sh WINDOW_MANAGER [ROUNDS]}
scripts/install-deps.sh --wm "$wm"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGRAIL_TESTS=ON -DPEGRAIL_BENCH=ON >/dev/null
cmake --build build-test -j"$(nproc)" --target pegrail sleep dragsource
suite=desktop-suite.sh
[[ "$wm" != *-native ]] || suite=native-suite.sh
PEGRAIL_DESKTOP_ROUNDS=${2:-200} exec "tests/desktop/$suite" "$wm" build-test/bin
