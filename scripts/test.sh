#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything with the tests and runs the whole suite headless;
# then builds and runs the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGRAIL_TESTS=ON -DPEGRAIL_BENCH=ON
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j"$(nproc)"

# The unit tests and the fuzz loop once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own: the first fault stops the test that met it.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEGRAIL_TESTS=ON -DPEGRAIL_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
