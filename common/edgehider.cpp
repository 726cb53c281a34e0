// SPDX-License-Identifier: MIT
#include "common/edgehider.h"

#include "common/application.h"
#include "common/edgeplacement.h"
#include "common/nativewayland.h"

#include <QWidget>

namespace {

WindowPlacement* placementFor(QWidget* window, std::function<void()> destroyNativeWindow,
                              std::function<void(bool)> reshape)
{
    if (NativeWayland::active())
        return NativeWayland::createPlacement(window, std::move(reshape));
    return new EdgePlacement(window, std::move(destroyNativeWindow), std::move(reshape));
}

} // namespace

EdgeHider::EdgeHider(QWidget* window, int hiddenLeft, std::function<void()> destroyNativeWindow,
                     std::function<void(bool)> reshape)
    : QObject(window)
    , hiddenLeft_(hiddenLeft)
    , placement_(placementFor(window, std::move(destroyNativeWindow), std::move(reshape)))
{
    connect(placement_, &WindowPlacement::recallRequested, this, &EdgeHider::recallRequested);
    connect(placement_, &WindowPlacement::shownInCare, this, &EdgeHider::cameBack);
    // As a touch of the window's own sliver: a handler of the program's.
    connect(placement_, &WindowPlacement::sliverTouched, this,
            [this](QPoint globalPosition) { runGuarded([this, globalPosition] { touchSliver(globalPosition); }); });
}

void EdgeHider::showAt(QPoint place, Focus focus)
{
    const bool hidden = isHidden();
    const bool passage = atEdge();
    placement_->moveTo(place, false, focus);
    // From the edge the window is back once its fresh native window shows (shownInCare); from
    // a Left of 1 or less, at once.
    if (hidden && !passage)
        Q_EMIT cameBack();
}

void EdgeHider::hideAtEdge()
{
    // Hidden again at the edge, the window keeps the place it had before, so that it can
    // always come back there.
    const QPoint place = placement_->target();
    if (!placement_->atEdge() || !hiddenFrom_)
        hiddenFrom_ = place;
    placement_->moveTo(QPoint(placement_->edgeLeft(hiddenLeft_), place.y()), true);
}

void EdgeHider::touchSliver(QPoint globalPosition)
{
    if (placement_->pointerCame(globalPosition))
        comeBack(Focus::Keep);
}

void EdgeHider::recall()
{
    if (!comeBack(Focus::Take))
        placement_->bringForward();
}

bool EdgeHider::comeBack(Focus focus)
{
    if (!isHidden())
        return false;
    // A window the user put at the edge, never hidden, may have no place to return to.
    const std::optional<QPoint> place = returnPlace_ ? returnPlace_() : hiddenFrom_;
    if (!place)
        return false;
    showAt(*place, focus);
    return true;
}
