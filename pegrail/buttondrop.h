// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class SettingsFile;

// Drop to assign: a file dropped on the bar goes to the first free position of the button the
// mouse last moved over (its hover flag). The point of release is never used. The window
// system sends no mouse moves during a drag, so a drag moving over a button marks it too.
class ButtonDrop : public QObject {
    Q_OBJECT
public:
    // buttonAt tells which button (1 to 10) lies under a point of the bar, or 0.
    ButtonDrop(QObject* parent, const SettingsFile& file, std::function<int(QPoint)> buttonAt);

    // The mouse moved over button b: its flag is 1, the others 0.
    void markHover(int b);
    int hoverFlag(int b) const { return hoverFlags_[size_t(b - 1)]; }

    // The bar's drag and drop events.
    void dragEnter(QDragEnterEvent* event);
    void dragMove(QDragMoveEvent* event);
    void drop(QDropEvent* event);

    // Stores the dropped file for the marked button and says where it went.
    void assignDroppedFile(const QString& fileName);

Q_SIGNALS:
    // The file went to position 1 of a button without a group icon: the button shows it.
    void positionOneFilled(int button, const QString& fileName);
    // The settings file was written.
    void stored(int button);

private:
    void markButtonAt(QPoint position);

    const SettingsFile& file_;
    std::function<int(QPoint)> buttonAt_;
    // Marks of the button the mouse last moved over since the last handled drop.
    std::array<int, 10> hoverFlags_{};
};
