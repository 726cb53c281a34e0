// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barpreferences.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class EdgeHider;
class QWidget;
class SettingsModel;

// Where the bar stands: at its saved place or centred, dragged by its position icon, above
// other windows or not. The saved place changes only at the end of a drag and when a shown bar
// closes.
//
// Its EdgeHider hides it at Left -287 from the left edge of its monitor (after a launch, from
// the hide strip) and brings it back to the saved place, read as it comes back: by a touch
// without the focus, by recall() with it. Once the window manager has placed a shown bar, the
// place it shows at is the saved one (keepShownPlace).
//
// In a Wayland session the compositor carries the bar in a drag (QWindow::startSystemMove());
// where it keeps the release to itself, as mutter and kwin do, the drag ends and the place is
// saved once the moves it reports have settled.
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

    // Hides the bar at the edge (a launch, the hide strip, its key) and brings it back (a touch
    // of the strip, its taskbar entry, a second start); the saved place stays as it was.
    EdgeHider& hider() const { return *hider_; }
    // The arrow keys on the position icon: the bar moves by delta, and the place is saved as
    // at the end of a drag.
    void nudge(QPoint delta);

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
    struct PlaceReading {
        QPoint place;
        // Why a coordinate is no number, said once a run.
        QStringList problems;
    };
    // The saved place over the one the bar has: each coordinate that is saved and a number; for
    // a bar coming back from the edge, a missing or bad one is the centred one, so that it
    // always comes back.
    PlaceReading readSavedPlace(bool returning);
    // Moves the bar to its saved place, at the edge or not as it stands.
    void moveToSavedPlace();
    std::optional<QPoint> placeToReturnTo();
    // The bar came back from hiding: the place it shows at counts, and the problems of the
    // saved place it came back to are said.
    void whenBack();
    // Once the bar shows in the window manager's care, the place it shows at is the saved one:
    // where the window manager refused the saved place, the place the bar stands at is saved.
    void confirmShownPlace();
    void keepShownPlace();
    void centreWhenOnNoScreen();
    // The compositor's drag is over: the place is saved.
    void finishDrag();

    QWidget* bar_;
    const BarPreferences preferences_;
    EdgeHider* hider_;
    // The bar keeps its own place once a saved place was applied or it was hidden.
    bool designedPlacement_ = false;
    bool placeErrorShown_ = false;
    QStringList problemsOnReturn_;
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
