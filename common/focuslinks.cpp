// SPDX-License-Identifier: MIT
#include "common/focuslinks.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

// Cuts the focus window's focusObjectChanged connections to the application just before its native
// surface is destroyed.
bool FocusLinks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PlatformSurface && watched->isWindowType() && watched == QGuiApplication::focusWindow()
        && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        QObject::disconnect(watched, SIGNAL(focusObjectChanged(QObject*)), qApp, nullptr);
    // Never consumed: the window itself must still handle the event.
    return false;
}
