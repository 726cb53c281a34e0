// SPDX-License-Identifier: MIT
#pragma once

#include "barpreferences.h"
#include "edgeplacement.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class QWidget;
class SettingsModel;

// Where the bar stands: at its saved place or centred, dragged by its position icon, hidden at
// the left screen edge and back, above other windows or not. The saved place changes only at
// the end of a drag and when a shown bar closes.
//
// Window managers keep the windows they manage on the screen, so a hidden bar stands outside
// their care: EdgePlacement gives it a fresh native window that bypasses the window manager at
// Left -287 from the left edge of its monitor, and a fresh managed one again when it comes back.
class BarPlacement : public QObject {
    Q_OBJECT
public:
    // destroyNativeWindow calls the bar's own QWidget::destroy(), which only the bar may call.
    BarPlacement(QWidget* bar, SettingsModel& model, std::function<void()> destroyNativeWindow);

    // At start: the saved place; a place on no screen is replaced by the centre of the screen,
    // said in a message and saved.
    void restoreSavedPlace();
    // Shows the bar, centred on the desktop unless a saved place put it somewhere.
    void showBar();

    void startDrag(QPoint globalPosition);
    void dragTo(QPoint globalPosition);
    void endDrag(QPoint globalPosition);

    // Slides the bar off the left edge after a launch; the saved place stays.
    void hideAtEdge();
    // The same from the hide strip.
    void hideByStrip();
    // The pointer moved over the hide strip, to globalPosition: a hidden bar comes back to its
    // saved place. A touch is not a click: the keyboard focus stays where it was.
    void touchHideStrip(QPoint globalPosition);
    // The user asked for the bar (its taskbar entry, a second start): a hidden or minimised bar
    // comes back to its place, raised and with the keyboard focus.
    void recall();
    // The arrow keys on the position icon: the bar moves by delta, and the place is saved as
    // at the end of a drag.
    void nudge(QPoint delta);
    // A bar hidden at its monitor's edge; any bar whose left edge is at 1 or less counts too.
    bool isHiddenAtEdge() const;

    void moveToSavedPlace();
    void savePlace();
    // At close: a shown bar saves its place, a hidden one goes back to its saved place.
    void savePlaceOnClose();

    // The stacking style, as the settings file says.
    void setStayOnTop(bool onTop);

Q_SIGNALS:
    // The hidden bar's taskbar entry was activated.
    void recallRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the bar to its saved place; returning from the edge, a missing or bad coordinate
    // is the centred one and the bar is in the window manager's care again.
    void applySavedPlace(bool returning, EdgePlacement::Focus focus = EdgePlacement::Focus::Keep);
    // Once the bar shows in the window manager's care, the place it shows at is the saved one:
    // where the window manager refused the saved place, the place the bar stands at is saved.
    void confirmShownPlace();
    void keepShownPlace();
    void centreWhenOnNoScreen();
    void moveBarTo(QPoint topLeft);
    // The compositor's drag is over: the place is saved.
    void finishDrag();

    QWidget* bar_;
    const BarPreferences preferences_;
    EdgePlacement* edge_;
    // The bar keeps its own place once a saved place was applied or it was hidden.
    bool designedPlacement_ = false;
    bool placeErrorShown_ = false;
    // Dragging by the position icon: the bar's place and the pointer's offset from its corner
    // at the press.
    bool dragging_ = false;
    QPoint dragOrigin_;
    QPoint pressOffset_;
    // The compositor carries the bar in this drag (a Wayland session).
    bool compositorDrag_ = false;
    // Some compositors tell the bar where they carried it but not when the drag ended (the
    // release is theirs): the drag ends once the bar has stood still a moment.
    QTimer compositorDragSettled_;
};
