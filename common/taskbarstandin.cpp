// SPDX-License-Identifier: MIT
#include "taskbarstandin.h"

#include "application.h"

#include <QCloseEvent>

TaskbarStandIn::TaskbarStandIn(const QIcon& icon)
{
    setTitle(applicationTitle());
    setIcon(icon);
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    connect(this, &QWindow::activeChanged, this, [this] {
        if (isActive())
            noteActivation();
    });
}

void TaskbarStandIn::appear(const QRect& place)
{
    setGeometry(place);
    listed_ = true;
    // Mapped as minimised from the start, it never shows on the screen.
    setWindowStates(Qt::WindowMinimized);
    setVisible(true);
}

void TaskbarStandIn::withdraw()
{
    listed_ = false;
    setVisible(false);
}

void TaskbarStandIn::noteActivation()
{
    // The window manager restores the entry before it focuses it; a minimised entry that gets
    // the focus was not asked for.
    if (!listed_ || (windowStates() & Qt::WindowMinimized))
        return;
    listed_ = false;
    // Out of the lists at once; the program's window takes its place.
    setVisible(false);
    Q_EMIT activated();
}

bool TaskbarStandIn::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        // Closing the entry closes the program's window, which decides; this one stays.
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    }
    return QWindow::event(event);
}

void TaskbarStandIn::exposeEvent(QExposeEvent* event)
{
    // Restored from the taskbar without being focused (some window managers do that).
    if (isExposed())
        noteActivation();
    QWindow::exposeEvent(event);
}
