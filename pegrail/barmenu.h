// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

// The commands of the bar's context menu, in the menu's order.
enum class BarCommand {
    DeletePrograms,
    AlwaysOnTop,
    ShowNormal,
    Edit,
    Sleep,
    About,
    Help,
    ButtonColor,
    SingleButtonColor,
    TableColor,
    DefaultColor,
    GroupIcon,
    DeleteGroupIcon,
    Exit,
};

// The context menu `PopupMenu1` of the ten buttons, and the button it was last opened on, on
// which the per-button commands act. Its items keep their names (`DeletePrograms1`, ...).
class BarMenu : public QObject {
    Q_OBJECT
public:
    explicit BarMenu(QWidget* bar);

    QMenu* menu() const { return menu_; }
    // The button the menu was last opened on, 1 to 10, or 0 before it was ever opened.
    int button() const { return button_; }
    // Whether the menu was last opened from the keyboard.
    bool openedByKeyboard() const { return byKeyboard_; }

    // Opens the menu for a button at a place on the screen. From the keyboard, its first
    // command is ready for the keyboard. A menu already open stays as it is.
    void openFor(int button, QPoint globalPosition, bool byKeyboard);

Q_SIGNALS:
    void commandChosen(BarCommand command);

private:
    QMenu* menu_;
    int button_ = 0;
    bool byKeyboard_ = false;
};
