#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds both programs into build/bin and starts the bar.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPEGRAIL_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/bin/pegrail
