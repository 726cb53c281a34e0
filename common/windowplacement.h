// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

// Where a top-level window stands: in the desktop's care, or at the screen's edge, hidden but
// for a sliver. The EdgeHider drives one of two kinds: an X11 window (EdgePlacement) or a
// layer surface of a Wayland compositor that offers the layer shell (LayerPlacement).
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // How a window coming back from the edge takes the keyboard focus: not at all when the
    // pointer merely touched it; at once when the user asked for it (the taskbar entry, a key,
    // a second start).
    enum class Focus { Keep, Take };

    // Moves the window to topLeft (desktop coordinates), at the edge or in the desktop's care.
    virtual void moveTo(QPoint topLeft, bool atEdge, Focus focus = Focus::Keep) = 0;
    // Moves the window and keeps its kind.
    void moveTo(QPoint topLeft) { moveTo(topLeft, atEdge()); }

    // The Left at which the window hides against the left edge of the monitor it stands on:
    // that edge plus hiddenLeft (a negative offset). With one monitor at 0 it is hiddenLeft.
    virtual int edgeLeft(int hiddenLeft) const = 0;
    // Whether the window stands, or is about to stand, at the edge.
    virtual bool atEdge() const = 0;
    // Whether the window counts as hidden: at the edge, or anywhere its Left is 1 or less, as
    // the programs have always taken it.
    virtual bool countsAsHidden() const { return atEdge() || target().x() <= 1; }
    // Whether the pointer, reported at globalPosition over the window at the edge, came there:
    // a window shown under the resting pointer hears that the pointer entered it, too.
    bool pointerCame(QPoint globalPosition) const { return globalPosition != pointerAtPassage_; }
    // Where the window stands, or is about to stand.
    virtual QPoint target() const = 0;

    // Whether the window stays above the others, or windows raised later may cover it.
    virtual void setStaysOnTop(bool onTop) = 0;
    // The user asked for a window that is not hidden: it is restored, raised and given the
    // keyboard.
    virtual void bringForward() = 0;

Q_SIGNALS:
    // The taskbar entry of the hidden window was activated.
    void recallRequested();
    // The window came back from the edge and is shown in the desktop's care.
    void shownInCare();
    // The pointer moved over what stands for the hidden window's sliver, when the window does
    // not show it itself.
    void sliverTouched(QPoint globalPosition);

protected:
    // Where the pointer was when the window last passed to the edge.
    QPoint pointerAtPassage_;
};
