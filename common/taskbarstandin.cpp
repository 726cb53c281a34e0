// SPDX-License-Identifier: MIT
#include "common/taskbarstandin.h"

#include "common/application.h"
#include "common/x11desktop.h"

#include <QCloseEvent>

TaskbarStandIn::TaskbarStandIn(const QIcon& icon)
{
    setTitle(applicationTitle());
    setIcon(icon);
    // Some window managers keep a minimised window mapped (mutter): the entry is one pixel
    // that takes no input, so that it never stands in the way of a click.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    // Should a window manager show it Normal for a moment (restored, before it is withdrawn),
    // a compositor draws nothing of it.
    setOpacity(0.0);
}

void TaskbarStandIn::appear(QPoint place)
{
    setGeometry(QRect(place, QSize(1, 1)));
    listed_ = true;
    minimisedByManager_ = false;
    // Mapped as minimised from the start, it never shows on the screen. On X11 the window
    // manager alone is told so (Qt learns the state from it): mutter 45 and later would
    // minimise a window that Qt shows minimised again when it is first restored.
    if (onX11()) {
        create();
        startMinimised(this);
        setVisible(true);
        // mutter before 45 unminimises a window at its map request whatever its initial
        // state; asked right after the map, it minimises the entry before it ever shows or
        // focuses it. Where the entry is minimised already, the request changes nothing.
        iconify(this);
    } else {
        setWindowStates(Qt::WindowMinimized);
        setVisible(true);
    }
}

void TaskbarStandIn::withdraw()
{
    listed_ = false;
    setVisible(false);
}

void TaskbarStandIn::noteRestored()
{
    listed_ = false;
    // Out of the lists at once; the program's window takes its place.
    setVisible(false);
    Q_EMIT activated();
}

bool TaskbarStandIn::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // On X11 the window manager's own state of the entry tells: minimised (Iconic) as asked,
    // then restored (Normal) when the user activates it in a taskbar, a switcher or a pager.
    if (const std::optional<WmState> state = wmStateChange(this, eventType, message); state && listed_) {
        // Some window managers map the entry as Normal for a moment before they minimise it.
        if (*state == WmState::Iconic)
            minimisedByManager_ = true;
        else if (*state == WmState::Normal && minimisedByManager_)
            noteRestored();
    }
    return QWindow::nativeEvent(eventType, message, result);
}

bool TaskbarStandIn::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Closing the entry closes the program's window, which decides; this one stays.
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    case QEvent::WindowStateChange:
        // Elsewhere than on X11 (a platform without a window manager's state), restoring the
        // entry is the activation.
        if (listed_ && !onX11() && !(windowStates() & Qt::WindowMinimized))
            noteRestored();
        break;
    default:
        break;
    }
    return QWindow::event(event);
}
