// SPDX-License-Identifier: MIT
#pragma once

#include "common/windowplacement.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

// Hides a top-level window against the left edge of the monitor it stands on, a sliver of it
// left on the screen, and brings it back: at a touch of that sliver, or when the user asks for
// it. The window counts as hidden at the edge, and wherever its Left is 1 or less.
//
// Both programs hide their window this one way. Where the window stands is its placement's,
// which nothing else drives: a layer surface where the Wayland compositor offers the layer shell
// (LayerPlacement), an X11 window otherwise (EdgePlacement).
class EdgeHider : public QObject {
    Q_OBJECT
public:
    using Focus = WindowPlacement::Focus;
    // Where a hidden window comes back to, asked as it comes back; nothing when it has nowhere
    // to go.
    using ReturnPlace = std::function<std::optional<QPoint>()>;

    // hiddenLeft is the window's Left at the edge, from its monitor's left edge (negative).
    // destroyNativeWindow and reshape are EdgePlacement's; a layer surface takes reshape alone.
    EdgeHider(QWidget* window, int hiddenLeft, std::function<void()> destroyNativeWindow,
              std::function<void(bool atEdge)> reshape = {});

    // Unless given, the window comes back to where it stood when it was hidden; hiding it again
    // at the edge keeps that place.
    void setReturnPlace(ReturnPlace place) { returnPlace_ = std::move(place); }

    // Shows the window at place in the window manager's care; from the edge it comes back.
    void showAt(QPoint place, Focus focus = Focus::Keep);
    // Moves the window, at the edge or not as it stands.
    void moveTo(QPoint place) { placement_->moveTo(place); }
    // Hides the window at the left edge of its monitor; its Top stays.
    void hideAtEdge();
    // The pointer moved over the sliver, to globalPosition: a hidden window comes back, and the
    // keyboard focus stays where it was. A pointer resting where the window appeared is no touch.
    void touchSliver(QPoint globalPosition);
    // The user asked for the window (its taskbar entry, a key, a second start): a hidden one
    // comes back with the keyboard focus; any other is restored, raised and activated.
    void recall();

    // Whether the window stays above the others, or windows raised later may cover it.
    void setStaysOnTop(bool onTop) { placement_->setStaysOnTop(onTop); }

    bool isHidden() const { return placement_->countsAsHidden(); }
    // Whether the window stands, or is about to stand, at the edge outside the window manager's care.
    bool atEdge() const { return placement_->atEdge(); }
    // Where the window stands, or is about to stand.
    QPoint place() const { return placement_->target(); }

Q_SIGNALS:
    // The hidden window's taskbar entry was activated.
    void recallRequested();
    // The hidden window came back and shows in the window manager's care.
    void cameBack();

private:
    // Returns false when the window was not hidden or has nowhere to go.
    bool comeBack(Focus focus);

    const int hiddenLeft_;
    WindowPlacement* placement_;
    ReturnPlace returnPlace_;
    // Where the window stood when it was last hidden from outside the edge.
    std::optional<QPoint> hiddenFrom_;
};
