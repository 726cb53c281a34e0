#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, testing and using the programs need, on Debian 12
# (bookworm) and Debian 13 (trixie): the few names that differ are chosen by /etc/os-release.
# Usage: scripts/install-deps.sh [--desktop] [--wm NAME] [--list]
#   --desktop   adds what trying the bar by hand under Xvfb needs (a file manager to drag from)
#   --wm NAME   adds a window manager that the desktop suite can run under (fluxbox, icewm, i3, ...)
#   --list      prints the packages, one a line, and installs nothing
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libqt6svg6 libglib2.0-dev libxcb1-dev libx11-dev
  # the translations: Qt's Linguist tools to build them, and Qt's own texts in every language
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libbenchmark-dev
  adwaita-icon-theme hicolor-icon-theme shared-mime-info fonts-dejavu-core
  # Chinese and Japanese letters, so that the windows are measured and seen as those users see them
  fonts-wqy-microhei
  # the desktop suite: an X server, input, window facts, a session bus, and the window
  # managers and Wayland compositors that the test command runs it under, with XWayland and a
  # native Wayland terminal (weston-terminal, from weston)
  xvfb xauth xdotool x11-utils dbus-daemon dbus-bin openbox xfwm4 mutter kwin-x11
  kwin-wayland xwayland weston
  # two monitors on one screen (xrandr), a terminal to type in and to cover the hidden bar
  x11-xserver-utils xterm
  # what the bar shows on the screen, read back (import), and what a screen reader gets of it
  imagemagick at-spi2-core python3-pyatspi
  # the test of the installed layout: the menu entry's and the AppStream metadata's checks,
  # and the Debian package built by debhelper and checked by lintian
  desktop-file-utils appstream dpkg-dev debhelper lintian
  # the test command's Debian 13 stage, made from the machine's own package source, and the
  # compiler cache that spares its builds and the package's what an earlier run compiled
  debootstrap ccache
)
# Debian 13 keeps Qt's SVG image and icon plugins apart from the SVG library.
release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
case "$release" in
  bookworm) ;;
  *)
    packages+=(qt6-svg-plugins)
    # The native Wayland bar: the layer shell for Qt 6 (Debian 12 has it only for Qt 5), Qt's
    # Wayland platform, what the activation tokens are made with, and the layer-shell
    # compositors that the desktop suite runs it under
    packages+=(liblayershellqtinterface-dev qt6-wayland qt6-base-private-dev libwayland-dev wayland-protocols
      sway labwc foot) ;;
esac
list=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --desktop) packages+=(pcmanfm) ;;
    --wm)
      case "${2:?--wm takes a window manager}" in
        kwin) packages+=(kwin-x11) ;;
        mutter-wayland) packages+=(mutter xwayland weston) ;;
        kwin-wayland) packages+=(kwin-wayland xwayland weston) ;;
        i3) packages+=(i3-wm) ;;
        weston) packages+=(weston xwayland) ;;
        sway) packages+=(sway xwayland) ;;
        kwin-native) packages+=(kwin-wayland xwayland foot) ;;
        sway-native) packages+=(sway xwayland foot) ;;
        labwc-native) packages+=(labwc xwayland foot) ;;
        *) packages+=("$2") ;;
      esac
      shift ;;
    --list) list=1 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
if ((list)); then
  printf '%s\n' "${packages[@]}"
  exit 0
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
