// SPDX-License-Identifier: MIT
#include "common/wayland/layerplacement.h"

#include "common/screenplace.h"
#include "common/wayland/xdgactivation.h"

#include <LayerShellQt/Window>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// How long the compositor may take to give a window asked for the keyboard before the window
// holds it exclusively, and how long it holds it so at most.
constexpr int KeyboardWait = 300;
constexpr int ExclusiveKeyboardLimit = 2000;

} // namespace

LayerPlacement::LayerPlacement(QWidget* window, std::function<void(bool)> reshape)
    : WindowPlacement(window)
    , window_(window)
    , reshape_(std::move(reshape))
    , place_(window->pos())
{
    keyboardWait_.setSingleShot(true);
    connect(&keyboardWait_, &QTimer::timeout, this, [this] {
        if (exclusiveKeyboard_) {
            // Never given: the window lets the keyboard go rather than hold it from the user.
            keyboardTaken();
            return;
        }
        exclusiveKeyboard_ = true;
        configure();
        window_->update();
        keyboardWait_.start(ExclusiveKeyboardLimit);
    });
    window_->installEventFilter(this);
}

QScreen* LayerPlacement::output() const
{
    if (atEdge_ && edgeOutput_)
        return edgeOutput_;
    if (QScreen* holding = QGuiApplication::screenAt(place_))
        return holding;
    return screenShowingMost(QRect(place_, window_->size()));
}

int LayerPlacement::edgeLeft(int hiddenLeft) const
{
    const QScreen* screen = output();
    return (screen ? screen->geometry().left() : 0) + hiddenLeft;
}

void LayerPlacement::moveTo(QPoint topLeft, bool atEdge, Focus focus)
{
    const bool passage = atEdge != atEdge_;
    QScreen* before = output();
    if (passage && atEdge) {
        edgeOutput_ = before;
        pointerAtPassage_ = QCursor::pos();
    }
    atEdge_ = atEdge;
    place_ = topLeft;
    if (passage) {
        // Coming and going alike, the window stands in the top layer until the pointer has been
        // over it and left.
        mayBeCovered_ = false;
        enteredSinceBack_ = false;
        if (reshape_)
            reshape_(atEdge);
    }
    // Qt's idea of the place: where popups open, and the global position of the pointer's events.
    window_->move(topLeft);
    if (window_->isVisible()) {
        if (focus == Focus::Take && !atEdge)
            remapForKeyboard();
        else if (output() != before)
            remap();
        else
            commit();
    }
    if (passage && !atEdge)
        Q_EMIT shownInCare();
}

void LayerPlacement::setStaysOnTop(bool onTop)
{
    staysOnTop_ = onTop;
    if (window_->isVisible())
        commit();
}

void LayerPlacement::bringForward()
{
    mayBeCovered_ = false;
    enteredSinceBack_ = false;
    remapForKeyboard();
}

void LayerPlacement::configure()
{
    QWindow* native = window_->windowHandle();
    if (!native)
        return;
    QScreen* screen = output();
    if (!native->isVisible() && screen)
        native->setScreen(screen);
    auto* layer = LayerShellQt::Window::get(native);
    if (!layer)
        return;
    layer->setScope(QGuiApplication::applicationName());
    // An output that goes away takes the surface with it, never the program.
    layer->setCloseOnDismissed(false);
    // Margins from the output's corner itself, whatever panels reserve.
    layer->setExclusiveZone(-1);
    layer->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop)
                      | LayerShellQt::Window::AnchorLeft);
    using Keyboard = LayerShellQt::Window::KeyboardInteractivity;
    layer->setKeyboardInteractivity(atEdge_             ? Keyboard::KeyboardInteractivityNone
                                        : exclusiveKeyboard_ ? Keyboard::KeyboardInteractivityExclusive
                                                             : Keyboard::KeyboardInteractivityOnDemand);
    const bool onTop = staysOnTop_ || atEdge_ || !mayBeCovered_;
    layer->setLayer(onTop ? LayerShellQt::Window::LayerTop : LayerShellQt::Window::LayerBottom);
    const QRect area = screen ? screen->geometry() : QRect();
    layer->setMargins(QMargins(place_.x() - area.x(), place_.y() - area.y(), 0, 0));
}

void LayerPlacement::commit()
{
    configure();
    // The surface's new state takes effect with its next frame.
    window_->update();
}

void LayerPlacement::remap()
{
    // A fresh surface, given its state as it shows (the Show event).
    window_->hide();
    window_->show();
}

void LayerPlacement::remapForKeyboard()
{
    wantsKeyboard_ = true;
    remap();
    if (QWindow* native = window_->windowHandle())
        native->installEventFilter(this);
}

void LayerPlacement::takeKeyboard()
{
    if (!wantsKeyboard_ || window_->isActiveWindow()) {
        keyboardTaken();
        return;
    }
    if (XdgActivation* activation = XdgActivation::instance())
        activation->activate(window_->windowHandle());
    keyboardWait_.start(KeyboardWait);
}

void LayerPlacement::keyboardTaken()
{
    keyboardWait_.stop();
    wantsKeyboard_ = false;
    if (!exclusiveKeyboard_)
        return;
    exclusiveKeyboard_ = false;
    if (window_->isVisible())
        commit();
}

bool LayerPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) {
        // The fresh surface of a window asked for is on the screen: now it can be activated.
        auto* native = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && native && native->isExposed()) {
            native->removeEventFilter(this);
            takeKeyboard();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        // Before the surface is made: it is made a layer surface, on its output, at its place.
        configure();
        break;
    case QEvent::WindowActivate:
        if (wantsKeyboard_ || exclusiveKeyboard_)
            keyboardTaken();
        break;
    case QEvent::Enter:
        if (!atEdge_)
            enteredSinceBack_ = true;
        break;
    case QEvent::Leave:
        // The user turns to other windows: they may cover a window that does not stay on top.
        if (!atEdge_ && enteredSinceBack_ && !staysOnTop_ && !mayBeCovered_ && !QApplication::activePopupWidget()) {
            mayBeCovered_ = true;
            commit();
        }
        break;
    default:
        break;
    }
    return false;
}
