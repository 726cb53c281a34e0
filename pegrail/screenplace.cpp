// SPDX-License-Identifier: MIT
#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>

// Answers from the application's screens and the environment as they are at the call, and keeps no
// state.
bool showsOnAnyScreen(const QRect& place)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (screen->geometry().intersects(place))
            return true;
    return false;
}

QPoint centredOnPrimaryScreen(QSize size)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // A 290 by 27 window on a 1920 by 1080 screen at the origin gets (814, 526).
    return screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2);
}

bool compositorPlacesWindows()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
