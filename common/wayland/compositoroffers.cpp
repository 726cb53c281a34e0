// SPDX-License-Identifier: MIT
#include "common/wayland/compositoroffers.h"

void CompositorOffers::take(std::string_view interface)
{
    if (interface == "zwlr_layer_shell_v1")
        layerShell = true;
    // KDE's kwin (its own protocols are among the globals).
    if (interface.starts_with("org_kde_kwin_"))
        kwin = true;
}
