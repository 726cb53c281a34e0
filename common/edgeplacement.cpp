// SPDX-License-Identifier: MIT
#include "edgeplacement.h"

#include <QWidget>

EdgePlacement::EdgePlacement(QWidget* window, std::function<void()> destroyNativeWindow,
                             std::function<void(bool)> reshape)
    : QObject(window)
    , window_(window)
    , destroyNativeWindow_(std::move(destroyNativeWindow))
    , reshape_(std::move(reshape))
{
}

QPoint EdgePlacement::target() const
{
    return pending_ ? *pending_ : window_->pos();
}

void EdgePlacement::moveTo(QPoint topLeft, bool atEdge)
{
    const bool passage = atEdge != atEdge_;
    atEdge_ = atEdge;
    if (pending_) {
        pending_ = topLeft;
        return;
    }
    // Only a window that has a native window needs a fresh one; before that the flag simply
    // holds for the first.
    if (!passage || !window_->testAttribute(Qt::WA_WState_Created)) {
        if (passage) {
            window_->setWindowFlag(Qt::X11BypassWindowManagerHint, atEdge);
            if (reshape_)
                reshape_(atEdge);
        }
        window_->move(topLeft);
        return;
    }
    pending_ = topLeft;
    QMetaObject::invokeMethod(this, &EdgePlacement::recreate, Qt::QueuedConnection);
}

void EdgePlacement::recreate()
{
    if (!pending_)
        return;
    const QPoint topLeft = *pending_;
    pending_.reset();
    const bool shown = window_->isVisible();
    window_->hide();
    destroyNativeWindow_();
    window_->setWindowFlag(Qt::X11BypassWindowManagerHint, atEdge_);
    if (reshape_)
        reshape_(atEdge_);
    window_->move(topLeft);
    if (shown) {
        window_->show();
        // An override-redirect window is stacked by nobody but itself.
        if (atEdge_)
            window_->raise();
    }
}
