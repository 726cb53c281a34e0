// SPDX-License-Identifier: MIT
#pragma once

#include "common/windowplacement.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

class EdgeSliver;
class QScreen;
class QWidget;

// Places a top-level window as a layer surface of the Wayland compositor (zwlr_layer_shell_v1,
// through LayerShellQt): anchored to the top-left corner of the output that holds its place,
// at margins from that corner, so that it stands exactly where the desktop coordinates say. At the
// edge its left margin is negative and the compositor shows only the sliver left on the output.
//
// Moving within an output changes the margins of the live surface; moving to another output, or
// coming back for the keyboard, maps a fresh surface. The window takes no keyboard at the edge
// and by a touch: it asks for it only once the pointer is over it (kwin: once clicked). Asked
// for (recall), it is mapped afresh and activated (sway gives the keyboard to a surface as it
// maps, kwin at an activation with a token), and where neither gave it, it holds the keyboard
// exclusively until it has it. Where another output lies left of its own, a layer surface at the
// edge would show on that output: there an EdgeSliver stands for it.
//
// Stacking by layer: the top layer is above every window. A window that does not stay on top
// comes (and starts) in the top layer too and passes to the bottom layer once the pointer has
// left it, so that windows the user turns to may cover it; at the edge it is always on top, so
// that its sliver stays to be touched.
class LayerPlacement : public WindowPlacement {
    Q_OBJECT
public:
    // reshape, when given, runs before the window stands at the edge (true) or comes back (false).
    LayerPlacement(QWidget* window, std::function<void(bool atEdge)> reshape);
    ~LayerPlacement() override;

    void moveTo(QPoint topLeft, bool atEdge, Focus focus = Focus::Keep) override;
    using WindowPlacement::moveTo;
    int edgeLeft(int hiddenLeft) const override;
    bool atEdge() const override { return atEdge_; }
    QPoint target() const override { return place_; }
    void setStaysOnTop(bool onTop) override;
    void bringForward() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The output the window stands on: at the edge the one it hid on, else the one that holds
    // its place.
    QScreen* output() const;
    // Gives the surface its output, layer, margins and keyboard, before it maps or on the live one.
    void configure();
    // At the edge, whether the window reaches onto another output left of its own, where a
    // layer surface would show; then its sliver stands for it.
    bool reachesBeyondOutput() const;
    void standAsSliver();
    bool sliverStands() const;
    // configure() on the live surface.
    void commit();
    // Moves the shown surface on its output.
    void moveLiveSurface();
    void remap();
    void watchNativeWindow();
    void pointerLeft();
    void takeKeyboard();
    void keyboardTaken();

    QWidget* window_;
    std::function<void(bool)> reshape_;
    bool atEdge_ = false;
    QPoint place_;
    QScreen* edgeOutput_ = nullptr;
    bool staysOnTop_ = false;
    // The pointer was over the window since it came, and left it: windows may cover it now.
    bool enteredSinceBack_ = false;
    bool mayBeCovered_ = false;
    bool wantsKeyboard_ = false;
    // The window asks for the keyboard only once the user went over it (under kwin: clicked it)
    // or asked for it since it came: kwin gives the keyboard to a surface as soon as it asks,
    // sway and labwc at a press on a surface that asked before, or as it maps, and none may take
    // it by a touch.
    bool keyboardAsked_ = false;
    // A fresh surface for the keyboard is activated once it shows.
    bool activationPending_ = false;
    bool exclusiveKeyboard_ = false;
    std::unique_ptr<EdgeSliver> sliver_;
    // The sliver stands for the hidden window.
    bool sliverFor_ = false;
    // sway (which names its socket in SWAYSOCK to the programs of its session) gives the pointer's
    // position during a press from where the surface stood at the press, and the keyboard only at
    // a press on a surface that asked for it before, or as it maps.
    const bool sway_;
    // Qt learns the place the window was moved to once the buttons are released.
    bool placeAfterRelease_ = false;
    // Since the pointer touched the window at the edge.
    QElapsedTimer touchClock_;
    // Waits for the compositor to give the keyboard before the window asks for it outright.
    QTimer keyboardWait_;
};
