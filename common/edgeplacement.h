// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

// Places a top-level window either in the window manager's care or standing at the screen's
// edge outside it (where no window manager pulls it back onto the screen).
//
// Passing between the two never changes a live native window: the window is hidden, its native
// window destroyed, and a fresh one made with the new kind and shown at the new place. So
// neither the window manager nor Qt keeps anything of the old window (its frame, its place, its
// stacking), and Qt's idea of where the window stands is the truth afterwards. The passage runs
// from the event loop, never inside the event handler that asked for it, because that handler
// belongs to the native window being destroyed.
class EdgePlacement : public QObject {
    Q_OBJECT
public:
    // destroyNativeWindow calls the window's own QWidget::destroy(), which only the window may
    // call. reshape, when given, runs while the window has no native window, before it is
    // shown at the edge (true) or back in the window manager's care (false).
    EdgePlacement(QWidget* window, std::function<void()> destroyNativeWindow,
                  std::function<void(bool atEdge)> reshape = {});

    // Moves the window to topLeft, at the edge or managed. Where the kind stays the same, or
    // the window has no native window yet, this happens at once; otherwise from the event loop.
    void moveTo(QPoint topLeft, bool atEdge);
    // Moves the window and keeps its kind.
    void moveTo(QPoint topLeft) { moveTo(topLeft, atEdge_); }

    // Whether the window stands, or is about to stand, at the edge.
    bool atEdge() const { return atEdge_; }
    // Where the window stands, or is about to stand.
    QPoint target() const;

private:
    void recreate();

    QWidget* window_;
    std::function<void()> destroyNativeWindow_;
    std::function<void(bool)> reshape_;
    bool atEdge_ = false;
    // Set while a passage waits for the event loop.
    std::optional<QPoint> pending_;
};
