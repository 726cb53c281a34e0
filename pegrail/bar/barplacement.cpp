// SPDX-License-Identifier: MIT
#include "bar/barplacement.h"

#include "bar/bargeometry.h"

#include "settings/settings.h"

#include "common/application.h"
#include "common/edgehider.h"
#include "common/messages.h"
#include "common/nativewayland.h"
#include "common/screenplace.h"
#include "settings/settingsmodel.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

BarPlacement::BarPlacement(QWidget* bar, SettingsModel& model, std::function<void()> destroyNativeWindow)
    : QObject(bar)
    , bar_(bar)
    , preferences_(model)
    , hider_(new EdgeHider(bar, BarGeometry::HiddenLeft, std::move(destroyNativeWindow)))
{
    bar_->move(BarGeometry::DesignPlace);
    hider_->setReturnPlace([this] { return placeToReturnTo(); });
    connect(hider_, &EdgeHider::recallRequested, this, &BarPlacement::recallRequested);
    connect(hider_, &EdgeHider::cameBack, this, &BarPlacement::whenBack);
    compositorDragSettled_.setSingleShot(true);
    compositorDragSettled_.setInterval(400);
    connect(&compositorDragSettled_, &QTimer::timeout, this, [this] { runGuarded([this] { finishDrag(); }); });
    bar_->installEventFilter(this);
}

void BarPlacement::restoreSavedPlace()
{
    moveToSavedPlace();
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
    preferences_.savePlace(bar_->pos());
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
    if (hider_->atEdge() || !bar_->isVisible() || compositorPlacesWindows())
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
    if (QPoint(*saved.left.value, *saved.top.value) != hider_->place())
        preferences_.savePlace(hider_->place());
}

BarPlacement::PlaceReading BarPlacement::readSavedPlace(bool returning)
{
    // Each coordinate stands alone. A bad one is reported once a run.
    const QPoint centre = centredOnDesktop(bar_->size());
    const SavedPlace saved = preferences_.savedPlace();
    PlaceReading reading{hider_->place(), {}};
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
            reading.problems.append(coordinate.problem);
        }
    };
    apply(saved.top, reading.place.ry(), centre.y());
    apply(saved.left, reading.place.rx(), centre.x());
    return reading;
}

void BarPlacement::moveToSavedPlace()
{
    const PlaceReading reading = readSavedPlace(false);
    hider_->moveTo(reading.place);
    for (const QString& problem : reading.problems)
        Messages::showError(problem);
}

std::optional<QPoint> BarPlacement::placeToReturnTo()
{
    PlaceReading reading = readSavedPlace(true);
    // Said once the bar is back (cameBack), so that it is back at once, and its native window
    // is not replaced under the error box.
    problemsOnReturn_ += std::move(reading.problems);
    return reading.place;
}

void BarPlacement::whenBack()
{
    confirmShownPlace();
    const QStringList problems = std::exchange(problemsOnReturn_, {});
    for (const QString& problem : problems)
        Messages::showError(problem);
}

void BarPlacement::savePlaceOnClose()
{
    if (hider_->isHidden()) {
        moveToSavedPlace();
        return;
    }
    // Where the compositor places the bar itself, where it stands is none of the user's choice:
    // only the user's drags save a place there.
    if (!compositorPlacesWindows())
        preferences_.savePlace(hider_->place());
}

void BarPlacement::nudge(QPoint delta)
{
    if (hider_->isHidden() || dragging_)
        return;
    hider_->moveTo(hider_->place() + delta);
    preferences_.savePlace(hider_->place());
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
        hider_->moveTo(globalPosition - pressOffset_);
}

void BarPlacement::endDrag(QPoint globalPosition)
{
    // A compositor that carried the bar may report the release as the pointer comes back. Some
    // tell the window where it went (sway, the X window managers of GNOME and KDE); weston tells
    // nothing, and there the bar stands with the pressed point under the pointer, which Qt
    // learns here.
    if (dragging_ && compositorDrag_ && bar_->pos() == dragOrigin_)
        hider_->moveTo(globalPosition - pressOffset_);
    // A layer surface drags itself by margins: the release is the last word on where the pointer
    // went (labwc tells the bar of no motion in a drag's last moments).
    if (dragging_ && !compositorDrag_ && NativeWayland::active())
        hider_->moveTo(globalPosition - pressOffset_);
    finishDrag();
}

void BarPlacement::finishDrag()
{
    compositorDragSettled_.stop();
    dragging_ = false;
    compositorDrag_ = false;
    preferences_.savePlace(hider_->place());
}

void BarPlacement::setStayOnTop(bool onTop)
{
    hider_->setStaysOnTop(onTop);
}
