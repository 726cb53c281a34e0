// SPDX-License-Identifier: MIT
#include "common/wayland/compositoroffers.h"

void CompositorOffers::take(std::string_view interface)
{
    if (interface == "zwlr_layer_shell_v1")
        layerShell = true;
    // Plasma's shell protocol, which kwin serves as Plasma's compositor. Not a global of KDE's
    // names as such: wlroots offers KDE's server decoration manager too, under sway and labwc.
    if (interface == "org_kde_plasma_shell")
        kwin = true;
}
