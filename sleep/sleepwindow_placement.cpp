// SPDX-License-Identifier: MIT
// Hiding the window against the left screen edge and bringing it back.
//
// A window manager keeps the windows it manages on the screen, so a managed window moved to
// Left -426 from its monitor's left edge would be pushed back. While hidden, the window
// therefore stands outside the window manager's care (the EdgeHider gives it a fresh native
// window of that kind): without a frame at exactly the hidden Left and the Top it had, with the
// hide strip reaching a few pixels past its right edge, so that a sliver of the strip stays on
// the screen to be touched. Coming back, by a touch without the focus or by its taskbar entry
// with it, it is managed again where it stood before it was hidden.
#include "sleep/sleepwindow.h"

#include "common/edgehider.h"
#include "common/imagecontrol.h"

void SleepWindow::createHider()
{
    hider_ = new EdgeHider(
        this, HiddenLeft, [this] { destroy(); },
        [this](bool atEdge) {
            const int sliver = atEdge ? HiddenSliver : 0;
            setFixedSize(ClientWidth + sliver, ClientHeight);
            hideStrip_->resize(17 + sliver, hideStrip_->height());
        });
    // The taskbar entry of the waiting window brings it back with the keyboard focus.
    connect(hider_, &EdgeHider::recallRequested, hider_, &EdgeHider::recall);
}
