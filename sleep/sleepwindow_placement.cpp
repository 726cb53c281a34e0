// Hiding the window against the left screen edge and bringing it back.
//
// A window manager keeps the windows it manages on the screen, so a managed window moved to
// Left -426 would be pushed back. While hidden, the window therefore stands outside the window
// manager's care: it is shown again without a frame at exactly the hidden Left and the Top it
// had, and the hide strip reaches a few pixels past its right edge, so that a sliver of the
// strip stays on the screen to be touched. Coming back, it is managed again at its saved place.
#include "sleepwindow.h"

#include "imagecontrol.h"

void SleepWindow::hideAtEdge()
{
    // Hiding a window that is already hidden keeps the place it had before, so that it can
    // always come back.
    if (!bypassing_ || !savedPosition_)
        savedPosition_ = pos();
    placeWindow(QPoint(HiddenLeft, y()));
}

void SleepWindow::hideByStrip()
{
    hideAtEdge();
}

void SleepWindow::touchHideStrip()
{
    if (!isAtEdge())
        return;
    // A window put at the edge by the user, never hidden, has no place to return to.
    if (!savedPosition_)
        return;
    placeWindow(*savedPosition_);
}

void SleepWindow::placeWindow(QPoint topLeft)
{
    const bool bypass = topLeft.x() == HiddenLeft;
    if (bypass == bypassing_) {
        move(topLeft);
        return;
    }
    bypassing_ = bypass;
    const bool shown = isVisible();
    // A fresh native window, so that no frame of the window manager is counted in its place:
    // without a frame the window's left edge stands exactly at topLeft.
    hide();
    destroy();
    setWindowFlag(Qt::X11BypassWindowManagerHint, bypass);
    const int sliver = bypass ? HiddenSliver : 0;
    setFixedSize(ClientWidth + sliver, ClientHeight);
    hideStrip_->resize(17 + sliver, hideStrip_->height());
    move(topLeft);
    if (shown)
        show();
}
