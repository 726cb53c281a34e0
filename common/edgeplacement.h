// SPDX-License-Identifier: MIT
#pragma once

#include "common/windowplacement.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;
class QWindow;
class StackingGuard;
class TaskbarStandIn;

// Places a top-level window either in the window manager's care or standing at the screen's
// edge outside it (where no window manager pulls it back onto the screen).
//
// Passing between the two never changes a live native window: the window is hidden, its native
// window destroyed, and a fresh one made with the new kind and shown at the new place. So
// neither the window manager nor Qt keeps anything of the old window (its frame, its place, its
// stacking), and Qt's idea of where the window stands is the truth afterwards. The passage runs
// from the event loop, never inside the event handler that asked for it, because that handler
// belongs to the native window being destroyed.
//
// At the edge the window is a good citizen still: it stays above the managed windows (which
// would otherwise cover its sliver for good), only the part on its own monitor shows, and a
// stand-in keeps the program's entry in taskbars and window switchers (a fresh one at every
// hide); activating that entry asks for the window back (recallRequested). Every native window
// made here leaves the frame-sync protocol (leaveFrameSync) before it is mapped. Coming back, the
// window is raised above the window that has the focus.
class EdgePlacement : public WindowPlacement {
    Q_OBJECT
public:
    // destroyNativeWindow calls the window's own QWidget::destroy(), which only the window may
    // call. reshape, when given, runs while the window has no native window, before it is
    // shown at the edge (true) or back in the window manager's care (false).
    EdgePlacement(QWidget* window, std::function<void()> destroyNativeWindow,
                  std::function<void(bool atEdge)> reshape = {});
    ~EdgePlacement() override;

    // Where the kind stays the same, or the window has no native window yet, this happens at
    // once; otherwise from the event loop.
    void moveTo(QPoint topLeft, bool atEdge, Focus focus = Focus::Keep) override;
    using WindowPlacement::moveTo;
    int edgeLeft(int hiddenLeft) const override;
    bool atEdge() const override { return atEdge_; }
    QPoint target() const override;
    // By where the window stands now, not where it is about to.
    bool countsAsHidden() const override;
    // The window manager's above state, changed on the live window without unmapping it.
    void setStaysOnTop(bool onTop) override;
    void bringForward() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recreate();
    void standAtEdge(bool atEdge);
    void showAtEdge();
    void takeFocusWhenShown();
    // The window came back and is on the screen.
    void whenExposed(QWindow* native);
    void leaveTaskbarLists();
    void dropStandIn();
    // The window's part that lies left of its monitor's edge is cut off while it stands there.
    void clipToMonitor(bool atEdge, QPoint topLeft);

    QWidget* window_;
    std::function<void()> destroyNativeWindow_;
    std::function<void(bool)> reshape_;
    bool atEdge_ = false;
    Focus focus_ = Focus::Keep;
    // Set while a passage waits for the event loop.
    std::optional<QPoint> pending_;
    // The window is being hidden for a passage, not closed.
    bool passing_ = false;
    // The monitor edge the window hides against, taken when it goes there.
    int monitorLeft_ = 0;
    StackingGuard* stacking_ = nullptr;
    TaskbarStandIn* standIn_ = nullptr;
    QRect managedPlace_;
};
