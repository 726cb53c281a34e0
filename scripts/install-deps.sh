#!/usr/bin/env bash
# Installs the Debian packages that building, testing and using the programs need.
# Usage: scripts/install-deps.sh [--desktop]   (--desktop adds what trying the bar under Xvfb needs)
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6svg6 libglib2.0-dev
  libbenchmark-dev
  adwaita-icon-theme hicolor-icon-theme shared-mime-info fonts-dejavu-core
)
if [[ "${1:-}" == "--desktop" ]]; then
  packages+=(xvfb xauth openbox pcmanfm xdotool x11-utils imagemagick at-spi2-core python3-pyatspi)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
