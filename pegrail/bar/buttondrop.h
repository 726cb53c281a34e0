// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barnumbers.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class SettingsModel;

// Drop to assign: a file dropped on the bar goes to the first free position of the button the
// mouse last moved over (the hover mark). The point of release is never used. The window
// system sends no mouse moves during a drag, so a drag moving over a button marks it too. The
// drop's text/uri-list is read as bytes, so a name keeps every byte, and the file is stored from
// the event loop once the drag has ended.
class ButtonDrop : public QObject {
    Q_OBJECT
public:
    // buttonAt tells which button (1 to 10) lies under a point of the bar, or 0.
    ButtonDrop(QObject* parent, SettingsModel& model, std::function<int(QPoint)> buttonAt);

    // The mouse moved over button b: the mark is on it.
    void markHover(int b) { hovered_ = b; }

    // The bar's drag and drop events.
    void dragEnter(QDragEnterEvent* event);
    void dragMove(QDragMoveEvent* event);
    void drop(QDropEvent* event);

    // Stores the dropped file for the marked button and says where it went.
    void assignDroppedFile(const QString& fileName);
    // Stores a file for button b as a drop of it there would, and says where it went.
    void assignFile(int b, const QString& fileName);

private:
    void markButtonAt(QPoint position);

    SettingsModel& model_;
    std::function<int(QPoint)> buttonAt_;
    // The button the mouse last moved over since the last handled drop.
    std::optional<int> hovered_;
};
