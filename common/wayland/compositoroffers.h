// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// What the compositor of a Wayland session offers that the programs' windows depend on, learnt
// from the globals it names to a client, one by one.
struct CompositorOffers {
    // The layer shell (zwlr_layer_shell_v1): the windows can place themselves as layer surfaces.
    bool layerShell = false;
    // KDE's kwin, which gives a surface the keyboard the moment it asks for it.
    bool kwin = false;

    void take(std::string_view interface);
};
