// SPDX-License-Identifier: MIT
#include "taskbarstandin.h"

#include "application.h"
#include "x11desktop.h"

#include <QCloseEvent>

namespace {
// The window manager has mapped an entry asked for by the initial state alone as Normal (mutter
// before 45): the entries of the rest of the session are minimised the way Qt does it.
bool managerIgnoresInitialState = false;
}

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
    startsByInitialState_ = onX11() && !managerIgnoresInitialState;
    if (startsByInitialState_) {
        create();
        startMinimised(this);
    } else {
        setWindowStates(Qt::WindowMinimized);
    }
    setVisible(true);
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
        if (*state == WmState::Iconic) {
            minimisedByManager_ = true;
        } else if (*state == WmState::Normal && minimisedByManager_) {
            noteRestored();
        } else if (*state == WmState::Normal && startsByInitialState_) {
            // Mapped Normal against the initial state (mutter before 45 unminimises a new
            // window): minimised now, as Qt minimises a shown window (WM_CHANGE_STATE), before
            // the window manager shows or focuses it, and from now on mapped minimised the way
            // Qt does it.
            startsByInitialState_ = false;
            managerIgnoresInitialState = true;
            setWindowStates(Qt::WindowMinimized);
        }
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
