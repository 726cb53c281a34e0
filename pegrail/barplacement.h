// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class BarPreferences;
class EdgePlacement;
class QWidget;

// Where the bar stands: at its saved place or centred, dragged by its position icon, hidden at
// the left screen edge and back, above other windows or not. The saved place changes only at
// the end of a drag and when a shown bar closes.
//
// Window managers keep the windows they manage on the screen, so a hidden bar stands outside
// their care: EdgePlacement gives it a fresh native window that bypasses the window manager at
// Left -287, and a fresh managed one again when it comes back.
class BarPlacement : public QObject {
    Q_OBJECT
public:
    static constexpr int HiddenLeft = -287;
    // Where the bar stands before a saved coordinate moves it.
    static constexpr QPoint DesignPlace{191, 126};

    // destroyNativeWindow calls the bar's own QWidget::destroy(), which only the bar may call.
    BarPlacement(QWidget* bar, const BarPreferences& preferences, std::function<void()> destroyNativeWindow);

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
    // The pointer moved over the hide strip: a hidden bar comes back to its saved place.
    void touchHideStrip();
    // A bar whose left edge is at 1 or less counts as hidden at the screen's left edge.
    bool isHiddenAtEdge() const;

    void moveToSavedPlace();
    void savePlace();
    // At close: a shown bar saves its place, a hidden one goes back to its saved place.
    void savePlaceOnClose();

    // The stacking style as the file says at start and when the file changes; the commands
    // apply it and store it.
    void setStayOnTop(bool onTop);
    void chooseAlwaysOnTop();
    void chooseShowNormal();

private:
    // Moves the bar to its saved place; returning from the edge, a missing or bad coordinate
    // is the centred one and the bar is in the window manager's care again.
    void applySavedPlace(bool returning);
    void centreWhenOnNoScreen();
    void moveBarTo(QPoint topLeft);

    QWidget* bar_;
    const BarPreferences& preferences_;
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
};
