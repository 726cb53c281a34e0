#!/usr/bin/env bash
# Installs the Debian packages that building, testing and using the programs need.
# Usage: scripts/install-deps.sh [--desktop]   (--desktop adds a window manager, a file manager and
# screenshots for trying the bar by hand under Xvfb)
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6svg6 libglib2.0-dev
  libbenchmark-dev
  adwaita-icon-theme hicolor-icon-theme shared-mime-info fonts-dejavu-core
  # the test of the installed layout runs the installed bar under Xvfb
  xvfb xauth xdotool x11-utils desktop-file-utils
  # cpack -G DEB: dpkg-shlibdeps computes the package's dependencies, and needs file
  dpkg-dev file
)
if [[ "${1:-}" == "--desktop" ]]; then
  packages+=(openbox pcmanfm imagemagick)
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
