// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QWindow>

// The program's entry in taskbars, pagers and window switchers while its window stands outside
// the window manager's care (hidden at the screen's edge), where no window manager lists it.
// It is a window that stays minimised under the application title and icon, so it shows
// nowhere but in those lists. Activating it there (a click, Alt+Tab, a pager) asks for the
// program's window back; closing it there closes the program's window.
//
// It is a one-pixel transparent window that takes no input. It asks for its minimised map by
// ICCCM's initial state alone (startMinimised), then at once by WM_CHANGE_STATE (iconify), which
// mutter before 45 handles before it first shows the window. Restored by the user (its WM_STATE
// Iconic, then Normal), it asks for the window back.
class TaskbarStandIn : public QWindow {
    Q_OBJECT
public:
    explicit TaskbarStandIn(const QIcon& icon);

    // Lists the entry; the window, if ever restored, stands at place.
    void appear(QPoint place);
    // Takes the entry off the lists.
    void withdraw();

Q_SIGNALS:
    void activated();
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void noteRestored();

    bool listed_ = false;
    // The window manager has minimised the entry since it appeared: a restore from now on is
    // the user's.
    bool minimisedByManager_ = false;
};
