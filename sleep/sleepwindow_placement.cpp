// SPDX-License-Identifier: MIT
// Hiding the window against the left screen edge and bringing it back.
//
// A window manager keeps the windows it manages on the screen, so a managed window moved to
// Left -426 would be pushed back. While hidden, the window therefore stands outside the window
// manager's care (EdgePlacement gives it a fresh native window of that kind): without a frame
// at exactly the hidden Left and the Top it had, with the hide strip reaching a few pixels past
// its right edge, so that a sliver of the strip stays on the screen to be touched. Coming back,
// it is managed again at its saved place.
#include "sleepwindow.h"

#include "edgeplacement.h"
#include "imagecontrol.h"

void SleepWindow::createPlacement()
{
    placement_ = new EdgePlacement(
        this, [this] { destroy(); },
        [this](bool atEdge) {
        const int sliver = atEdge ? HiddenSliver : 0;
        setFixedSize(ClientWidth + sliver, ClientHeight);
        hideStrip_->resize(17 + sliver, hideStrip_->height());
    });
    // The taskbar entry of the waiting window brings it back with the keyboard focus.
    connect(placement_, &EdgePlacement::recallRequested, this, [this] { comeBack(EdgePlacement::Focus::Take); });
}

void SleepWindow::hideAtEdge()
{
    // Hiding a window that is already hidden keeps the place it had before, so that it can
    // always come back.
    const QPoint place = placement_->target();
    if (!placement_->atEdge() || !savedPosition_)
        savedPosition_ = place;
    placement_->moveTo(QPoint(placement_->edgeLeft(HiddenLeft), place.y()), true);
}

void SleepWindow::hideByStrip()
{
    hideAtEdge();
}

void SleepWindow::touchHideStrip(QPoint globalPosition)
{
    // A touch is not a click: the keyboard focus stays where it was.
    if (placement_->pointerCame(globalPosition))
        comeBack(EdgePlacement::Focus::Keep);
}

void SleepWindow::comeBack(EdgePlacement::Focus focus)
{
    if (!isAtEdge())
        return;
    // A window put at the edge by the user, never hidden, has no place to return to.
    if (!savedPosition_)
        return;
    placement_->moveTo(*savedPosition_, false, focus);
}
