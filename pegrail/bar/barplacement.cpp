// SPDX-License-Identifier: MIT
#include "barplacement.h"

#include "settings.h"

#include "application.h"
#include "settingsmodel.h"
#include "edgeplacement.h"
#include "messages.h"
#include "screenplace.h"
#include "x11desktop.h"

#include <QWidget>
#include <QEvent>
#include <QWindow>

#include <stdexcept>
#include <vector>

BarPlacement::BarPlacement(QWidget* bar, SettingsModel& model, std::function<void()> destroyNativeWindow)
    : QObject(bar)
    , bar_(bar)
    , preferences_(model)
    , edge_(new EdgePlacement(bar, std::move(destroyNativeWindow)))
{
    bar_->move(BarNumbers::DesignPlace);
    connect(edge_, &EdgePlacement::recallRequested, this, &BarPlacement::recallRequested);
    connect(edge_, &EdgePlacement::shownInCare, this, &BarPlacement::confirmShownPlace);
    compositorDragSettled_.setSingleShot(true);
    compositorDragSettled_.setInterval(400);
    connect(&compositorDragSettled_, &QTimer::timeout, this, [this] { runGuarded([this] { finishDrag(); }); });
    bar_->installEventFilter(this);
}

void BarPlacement::restoreSavedPlace()
{
    applySavedPlace(false);
    runGuarded([this] { centreWhenOnNoScreen(); });
}

void BarPlacement::centreWhenOnNoScreen()
{
    // A saved place that shows the bar even partly is kept. One on no screen would lose the
    // bar: it starts centred, and that place is saved so that coming back from hiding finds it.
    if (!designedPlacement_ || showsOnAnyScreen(QRect(bar_->pos(), bar_->size())))
        return;
    const QPoint saved = bar_->pos();
    bar_->move(centredOnDesktop(bar_->size()));
    Messages::showMessage(tr("The saved place of the bar (Left %1, Top %2) is on no screen: the bar "
                             "starts in the middle of the screen.")
                              .arg(saved.x())
                              .arg(saved.y()));
    savePlace();
}

void BarPlacement::showBar()
{
    // No saved place: centred on the desktop.
    if (!designedPlacement_)
        bar_->move(centredOnDesktop(bar_->size()));
    bar_->show();
    confirmShownPlace();
}

void BarPlacement::confirmShownPlace()
{
    if (QWindow* native = bar_->windowHandle()) {
        if (native->isExposed())
            keepShownPlace();
        else
            native->installEventFilter(this);
    }
}

bool BarPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_) {
        // Each place the compositor carries the bar to puts the drag's end off a little.
        if (event->type() == QEvent::Move && compositorDrag_)
            compositorDragSettled_.start();
        return false;
    }
    if (event->type() == QEvent::Expose) {
        auto* native = qobject_cast<QWindow*>(watched);
        if (native && native->isExposed()) {
            native->removeEventFilter(this);
            runGuarded([this] { keepShownPlace(); });
        }
    }
    return false;
}

void BarPlacement::keepShownPlace()
{
    // Where the compositor places the bar, only the user's drags save a place.
    if (edge_->atEdge() || !bar_->isVisible() || compositorPlacesWindows())
        return;
    SavedPlace saved;
    try {
        saved = preferences_.savedPlace();
    } catch (const ReadError&) {
        // A file refused at start was said then; the bar shows, with nothing to keep.
        return;
    }
    if (!saved.left.value || !saved.top.value)
        return;
    if (QPoint(*saved.left.value, *saved.top.value) != bar_->pos())
        savePlace();
}

void BarPlacement::moveBarTo(QPoint topLeft)
{
    edge_->moveTo(topLeft);
}

void BarPlacement::applySavedPlace(bool returning, EdgePlacement::Focus focus)
{
    // Each coordinate stands alone. A bad one is reported once a run; when the bar comes back
    // from hiding, a missing or bad one is the centred coordinate, so the bar always returns.
    const QPoint centre = centredOnDesktop(bar_->size());
    const SavedPlace saved = preferences_.savedPlace();
    QPoint place = edge_->target();
    QStringList problems;
    const auto apply = [&](const SavedCoordinate& coordinate, int& target, int centred) {
        if (coordinate.saved)
            designedPlacement_ = true;
        if (coordinate.value) {
            target = *coordinate.value;
            return;
        }
        if (returning)
            target = centred;
        if (!coordinate.problem.isEmpty() && !placeErrorShown_) {
            placeErrorShown_ = true;
            problems.append(coordinate.problem);
        }
    };
    apply(saved.top, place.ry(), centre.y());
    apply(saved.left, place.rx(), centre.x());
    // The bar moves before any error box shows, so that a returning bar is back at once.
    edge_->moveTo(place, returning ? false : edge_->atEdge(), focus);
    for (const QString& problem : problems)
        runGuarded([&] { throw std::runtime_error(problem.toStdString()); });
}

void BarPlacement::moveToSavedPlace()
{
    applySavedPlace(false);
}

void BarPlacement::savePlace()
{
    preferences_.savePlace(bar_->pos());
}

void BarPlacement::savePlaceOnClose()
{
    if (isHiddenAtEdge()) {
        moveToSavedPlace();
        return;
    }
    // Where the compositor places the bar itself, where it stands is none of the user's choice:
    // only the user's drags save a place there.
    if (!compositorPlacesWindows())
        savePlace();
}

bool BarPlacement::isHiddenAtEdge() const
{
    return edge_->countsAsHidden();
}

void BarPlacement::hideAtEdge()
{
    designedPlacement_ = true;
    hideByStrip();
}

void BarPlacement::hideByStrip()
{
    edge_->moveTo(QPoint(edge_->edgeLeft(BarNumbers::HiddenLeft), edge_->target().y()), true);
}

void BarPlacement::touchHideStrip(QPoint globalPosition)
{
    if (isHiddenAtEdge() && edge_->pointerCame(globalPosition))
        applySavedPlace(true, EdgePlacement::Focus::Keep);
}

void BarPlacement::recall()
{
    if (isHiddenAtEdge()) {
        applySavedPlace(true, EdgePlacement::Focus::Take);
        return;
    }
    if (bar_->isMinimized())
        bar_->showNormal();
    bar_->raise();
    bar_->activateWindow();
    activateAsPager(bar_->windowHandle());
}

void BarPlacement::nudge(QPoint delta)
{
    if (isHiddenAtEdge() || dragging_)
        return;
    moveBarTo(edge_->target() + delta);
    savePlace();
}

void BarPlacement::startDrag(QPoint globalPosition)
{
    dragging_ = true;
    dragOrigin_ = bar_->pos();
    pressOffset_ = globalPosition - bar_->pos();
    // A compositor that places the bar itself refuses its moves, but carries it when asked.
    compositorDrag_ = compositorPlacesWindows() && bar_->windowHandle() && bar_->windowHandle()->startSystemMove();
}

void BarPlacement::dragTo(QPoint globalPosition)
{
    // The point of the icon that was pressed stays under the pointer.
    if (dragging_ && !compositorDrag_)
        moveBarTo(globalPosition - pressOffset_);
}

void BarPlacement::endDrag(QPoint globalPosition)
{
    // A compositor that carried the bar may report the release as the pointer comes back. Some
    // tell the window where it went (sway, the X window managers of GNOME and KDE); weston tells
    // nothing, and there the bar stands with the pressed point under the pointer, which Qt
    // learns here.
    if (dragging_ && compositorDrag_ && bar_->pos() == dragOrigin_)
        moveBarTo(globalPosition - pressOffset_);
    finishDrag();
}

void BarPlacement::finishDrag()
{
    compositorDragSettled_.stop();
    dragging_ = false;
    compositorDrag_ = false;
    savePlace();
}

void BarPlacement::setStayOnTop(bool onTop)
{
    const Qt::WindowFlags flags = bar_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (!bar_->windowHandle()) {
        bar_->setWindowFlags(flags);
        return;
    }
    // Changed on the live window, the flag takes effect at once without unmapping the bar.
    bar_->overrideWindowFlags(flags);
    bar_->windowHandle()->setFlags(flags);
}
