// SPDX-License-Identifier: MIT
#include "common/wayland/layerplacement.h"

#include "common/nativewayland.h"
#include "common/screenplace.h"
#include "common/wayland/edgesliver.h"
#include "common/wayland/xdgactivation.h"

#include <LayerShellQt/Window>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <wayland-client.h>

Q_LOGGING_CATEGORY(layerPlacement, "pegrail.layerplacement", QtWarningMsg)

namespace {

// How long the compositor may take to give a window asked for the keyboard before the window
// holds it exclusively, and how long it holds it so at most.
constexpr int KeyboardWait = 300;
constexpr int ExclusiveKeyboardLimit = 2000;

// Returns once the compositor has handled every request made so far.
void waitForCompositor()
{
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    wl_display* display = wayland ? wayland->display() : nullptr;
    if (!display)
        return;
    // On a queue of its own, so that nothing of Qt's is dispatched meanwhile.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_callback* done = wl_display_sync(wrapper);
    bool answered = false;
    static const wl_callback_listener listener{
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
    wl_callback_add_listener(done, &listener, &answered);
    while (!answered && wl_display_dispatch_queue(display, queue) >= 0) { }
    wl_callback_destroy(done);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
}

} // namespace

LayerPlacement::~LayerPlacement() = default;

LayerPlacement::LayerPlacement(QWidget* window, std::function<void(bool)> reshape)
    : WindowPlacement(window)
    , window_(window)
    , reshape_(std::move(reshape))
    , place_(window->pos())
    , sway_(!qEnvironmentVariableIsEmpty("SWAYSOCK"))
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
    watchNativeWindow();
}

void LayerPlacement::watchNativeWindow()
{
    if (QWindow* native = window_->windowHandle())
        native->installEventFilter(this);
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
    const bool shown = window_->isVisible() || sliverStands();
    // The keyboard it asked for it may have, or be about to get.
    const bool mayHoldKeyboard = keyboardAsked_ || window_->isActiveWindow();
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
        keyboardAsked_ = false;
        if (reshape_)
            reshape_(atEdge);
    }
    if (!shown) {
        window_->move(topLeft);
    } else if (reachesBeyondOutput()) {
        standAsSliver();
    } else if (sliverStands() || (focus == Focus::Take && !atEdge) || output() != before
               || (passage && atEdge && mayHoldKeyboard)) {
        // A fresh surface: on another output, for the keyboard, or without it. A compositor
        // gives the keyboard back to the window the user had before only when the surface that
        // holds it goes (kwin keeps it with a surface that merely no longer asks for it).
        sliverFor_ = false;
        if (sliver_)
            sliver_->hide();
        window_->move(topLeft);
        if (focus == Focus::Take && !atEdge) {
            wantsKeyboard_ = true;
            activationPending_ = true;
        }
        remap();
    } else {
        moveLiveSurface();
    }
    if (passage && !atEdge)
        Q_EMIT shownInCare();
}

bool LayerPlacement::reachesBeyondOutput() const
{
    const QScreen* screen = output();
    if (!atEdge_ || !screen || place_.x() >= screen->geometry().left())
        return false;
    const QPoint beyond(screen->geometry().left() - 1, place_.y() + window_->height() / 2);
    const QScreen* neighbour = QGuiApplication::screenAt(beyond);
    return neighbour && neighbour != screen;
}

void LayerPlacement::standAsSliver()
{
    window_->move(place_);
    const QRect area = output()->geometry();
    const int hiddenPart = area.left() - place_.x();
    const QPixmap whole = window_->grab();
    const qreal ratio = whole.devicePixelRatio();
    QPixmap part
        = whole.copy(QRectF(hiddenPart * ratio, 0, (window_->width() - hiddenPart) * ratio, whole.height()).toRect());
    part.setDevicePixelRatio(ratio);
    window_->hide();
    if (!sliver_) {
        sliver_ = std::make_unique<EdgeSliver>();
        connect(sliver_.get(), &EdgeSliver::touched, this, [this](QPoint globalPosition) {
            touchClock_.start();
            Q_EMIT sliverTouched(globalPosition);
        });
    }
    sliverFor_ = true;
    sliver_->standFor(part, QPoint(area.left(), place_.y()), output());
}

bool LayerPlacement::sliverStands() const
{
    return sliverFor_;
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
    wantsKeyboard_ = true;
    activationPending_ = true;
    remap();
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
    layer->setKeyboardInteractivity(exclusiveKeyboard_ ? Keyboard::KeyboardInteractivityExclusive
                                        : !atEdge_ && (keyboardAsked_ || wantsKeyboard_)
                                        ? Keyboard::KeyboardInteractivityOnDemand
                                        : Keyboard::KeyboardInteractivityNone);
    const bool onTop = staysOnTop_ || atEdge_ || !mayBeCovered_;
    qCDebug(layerPlacement) << "place" << place_ << "at edge" << atEdge_ << "on top" << onTop << "keyboard"
                            << layer->keyboardInteractivity() << "on" << (screen ? screen->name() : QString());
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

void LayerPlacement::moveLiveSurface()
{
    // Qt reckons the global position of the pointer's events from where it believes the window
    // stands, and the compositor gives their position on the surface as it shows it: the two
    // must agree, or a drag that follows the pointer runs away from it. So the new margins are
    // committed at once, the compositor is waited for until it has them, and only then does Qt
    // learn the new place.
    configure();
    window_->repaint();
    waitForCompositor();
    // sway, while a button is held, gives the pointer's position on the surface from where the
    // surface stood at the press: there Qt learns the new place once the buttons are released.
    if (sway_ && QGuiApplication::mouseButtons() != Qt::NoButton) {
        placeAfterRelease_ = true;
        return;
    }
    window_->move(place_);
    if (touchClock_.isValid()) {
        // For the benchmarks: from the touch heard to the compositor holding the place.
        qCDebug(layerPlacement, "back %.3f ms after the touch", double(touchClock_.nsecsElapsed()) / 1e6);
        touchClock_.invalidate();
    }
}

void LayerPlacement::remap()
{
    // A fresh surface, given its state as it shows (the Show event).
    window_->hide();
    window_->show();
}

void LayerPlacement::pointerLeft()
{
    qCDebug(layerPlacement) << "pointer left; at edge" << atEdge_ << "entered since back" << enteredSinceBack_;
    if (atEdge_ || !enteredSinceBack_ || staysOnTop_ || mayBeCovered_ || QApplication::activePopupWidget())
        return;
    mayBeCovered_ = true;
    commit();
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
    // Asking no more would take the keyboard away again (sway).
    if (wantsKeyboard_)
        keyboardAsked_ = true;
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
        auto* native = qobject_cast<QWindow*>(watched);
        // The fresh surface of a window asked for is on the screen: now it can be activated.
        if (event->type() == QEvent::Expose && native && native->isExposed() && activationPending_) {
            activationPending_ = false;
            takeKeyboard();
        }
        // The user's click asks for the keyboard (kwin gives it as the surface asks).
        if (event->type() == QEvent::MouseButtonPress && !atEdge_ && !keyboardAsked_) {
            keyboardAsked_ = true;
            commit();
        }
        // The pointer over the surface, as the compositor tells it: on the window and its
        // controls alike.
        if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && !atEdge_) {
            enteredSinceBack_ = true;
            // sway and labwc give the keyboard only at a press on a surface that asks for it
            // already; kwin would take asking for a request to have it now.
            if (!NativeWayland::compositorGivesKeyboardWhenAsked() && !keyboardAsked_) {
                keyboardAsked_ = true;
                commit();
            }
        }
        if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && atEdge_)
            touchClock_.start();
        // The user turns to other windows: they may cover a window that does not stay on top.
        if (event->type() == QEvent::Leave)
            pointerLeft();
        // Before the controls hear of the release, whose position was reckoned from the old place.
        if (event->type() == QEvent::MouseButtonRelease && placeAfterRelease_
            && QGuiApplication::mouseButtons() == Qt::NoButton) {
            placeAfterRelease_ = false;
            window_->move(place_);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::WinIdChange:
        watchNativeWindow();
        break;
    case QEvent::Show:
        // Before the surface is made: it is made a layer surface, on its output, at its place,
        // which is where the window was put before it was shown (the programs centre their
        // windows so) or where this placement moved it.
        place_ = window_->pos();
        configure();
        break;
    case QEvent::WindowActivate:
        if (wantsKeyboard_ || exclusiveKeyboard_)
            keyboardTaken();
        break;
    default:
        break;
    }
    return false;
}
