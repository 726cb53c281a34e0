// SPDX-License-Identifier: MIT
#include "common/edgeplacement.h"

#include "common/screenplace.h"
#include "common/taskbarstandin.h"
#include "common/x11desktop.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The left edge of the monitor that shows most of the place.
int monitorLeftFor(const QRect& place)
{
    const QScreen* screen = screenShowingMost(place);
    return screen ? screen->geometry().left() : 0;
}

bool anyMonitorLeftOf(int x)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().left() < x)
            return true;
    return false;
}

} // namespace

EdgePlacement::EdgePlacement(QWidget* window, std::function<void()> destroyNativeWindow,
                             std::function<void(bool)> reshape)
    : WindowPlacement(window)
    , window_(window)
    , destroyNativeWindow_(std::move(destroyNativeWindow))
    , reshape_(std::move(reshape))
    , stacking_(new StackingGuard(this))
{
    window_->installEventFilter(this);
}

EdgePlacement::~EdgePlacement()
{
    delete standIn_;
}

QPoint EdgePlacement::target() const
{
    return pending_ ? *pending_ : window_->pos();
}

bool EdgePlacement::countsAsHidden() const
{
    return atEdge_ || window_->x() <= 1;
}

int EdgePlacement::edgeLeft(int hiddenLeft) const
{
    const int monitorLeft = atEdge_ ? monitorLeft_ : monitorLeftFor(QRect(target(), window_->size()));
    return monitorLeft + hiddenLeft;
}

void EdgePlacement::moveTo(QPoint topLeft, bool atEdge, Focus focus)
{
    const bool passage = atEdge != atEdge_;
    if (passage && atEdge) {
        managedPlace_ = QRect(target(), window_->size());
        monitorLeft_ = monitorLeftFor(managedPlace_);
    }
    atEdge_ = atEdge;
    focus_ = focus;
    if (pending_) {
        pending_ = topLeft;
        return;
    }
    // Only a window that has a native window needs a fresh one; before that the flag simply
    // holds for the first.
    if (!passage || !window_->testAttribute(Qt::WA_WState_Created)) {
        if (passage)
            standAtEdge(atEdge);
        clipToMonitor(atEdge, topLeft);
        window_->move(topLeft);
        return;
    }
    pending_ = topLeft;
    QMetaObject::invokeMethod(this, &EdgePlacement::recreate, Qt::QueuedConnection);
}

void EdgePlacement::setStaysOnTop(bool onTop)
{
    const Qt::WindowFlags flags = window_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!window_->windowHandle()) {
        window_->setWindowFlags(flags);
        return;
    }
    window_->overrideWindowFlags(flags);
    window_->windowHandle()->setFlags(flags);
}

void EdgePlacement::bringForward()
{
    if (window_->isMinimized())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
    activateAsPager(window_->windowHandle());
}

void EdgePlacement::standAtEdge(bool atEdge)
{
    window_->setWindowFlag(Qt::X11BypassWindowManagerHint, atEdge);
    if (reshape_)
        reshape_(atEdge);
}

void EdgePlacement::clipToMonitor(bool atEdge, QPoint topLeft)
{
    // With a monitor to the left, the part of the window past its own monitor's edge would
    // show there.
    const int hiddenPart = monitorLeft_ - topLeft.x();
    if (atEdge && hiddenPart > 0 && anyMonitorLeftOf(monitorLeft_))
        window_->setMask(QRect(hiddenPart, 0, window_->width() - hiddenPart, window_->height()));
    else if (!window_->mask().isEmpty())
        window_->clearMask();
}

void EdgePlacement::recreate()
{
    if (!pending_)
        return;
    const QPoint topLeft = *pending_;
    pending_.reset();
    const bool shown = window_->isVisible();
    passing_ = true;
    window_->hide();
    passing_ = false;
    destroyNativeWindow_();
    standAtEdge(atEdge_);
    clipToMonitor(atEdge_, topLeft);
    window_->move(topLeft);
    if (!shown)
        return;
    if (atEdge_) {
        pointerAtPassage_ = QCursor::pos();
        showAtEdge();
        return;
    }
    leaveTaskbarLists();
    // A window the pointer merely touched comes back without taking the keyboard from the
    // window the user types in: it asks not to be focused (_NET_WM_USER_TIME 0), and, for the
    // window managers that focus every new window all the same (fluxbox, icewm), it takes no
    // focus until it is on the screen.
    const bool keep = focus_ == Focus::Keep;
    window_->setAttribute(Qt::WA_ShowWithoutActivating, keep);
    window_->setWindowFlag(Qt::WindowDoesNotAcceptFocus, keep);
    window_->show();
    if (QWindow* native = window_->windowHandle())
        native->installEventFilter(this);
    if (!keep)
        takeFocusWhenShown();
    Q_EMIT shownInCare();
}

void EdgePlacement::whenExposed(QWindow* native)
{
    native->removeEventFilter(this);
    if (focus_ == Focus::Take) {
        activateAsPager(native);
        return;
    }
    // Placed without the focus: from now on a click may focus it, as any window.
    const Qt::WindowFlags flags = window_->windowFlags() & ~Qt::WindowDoesNotAcceptFocus;
    window_->overrideWindowFlags(flags);
    native->setFlags(flags);
    // A window shown without the focus may be stacked below the one that has it (kwin does so),
    // where it would not show: it asks to be raised as the user's own request would.
    raiseAsPager(native);
}

void EdgePlacement::showAtEdge()
{
    window_->show();
    // An override-redirect window is stacked by nobody but itself.
    window_->raise();
    stacking_->guard(window_->windowHandle());
    // A fresh entry each time, as for the window itself: a window manager keeps nothing of the
    // last one (openbox, given a window it has shown before, maps it and then minimises it,
    // and now and then restores it on its own).
    dropStandIn();
    standIn_ = new TaskbarStandIn(window_->windowIcon());
    connect(standIn_, &TaskbarStandIn::activated, this, &EdgePlacement::recallRequested);
    connect(standIn_, &TaskbarStandIn::closeRequested, window_, &QWidget::close);
    standIn_->appear(managedPlace_.topLeft());
}

void EdgePlacement::takeFocusWhenShown()
{
    window_->raise();
    // The window manager hears a pager's request once the window is mapped (whenExposed).
    window_->activateWindow();
}

void EdgePlacement::leaveTaskbarLists()
{
    stacking_->release();
    dropStandIn();
}

void EdgePlacement::dropStandIn()
{
    if (!standIn_)
        return;
    standIn_->withdraw();
    // Not at once: the entry may be the one whose event asked for this.
    standIn_->deleteLater();
    standIn_ = nullptr;
}

bool EdgePlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        // Each native window, made afresh at every passage, before it is mapped.
        if (event->type() == QEvent::WinIdChange)
            leaveFrameSync(window_->windowHandle());
        // Closed or hidden by its program, not passing: the taskbar entry goes with it.
        if (event->type() == QEvent::Hide && !passing_)
            leaveTaskbarLists();
        return false;
    }
    if (event->type() == QEvent::Expose) {
        auto* native = qobject_cast<QWindow*>(watched);
        if (native && native->isExposed())
            whenExposed(native);
    }
    return false;
}
