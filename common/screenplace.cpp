// SPDX-License-Identifier: MIT
#include "common/screenplace.h"

#include <QGuiApplication>
#include <QScreen>

bool showsOnAnyScreen(const QRect& place)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (screen->geometry().intersects(place))
            return true;
    return false;
}

QPoint centredOnDesktop(QSize size, const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QRect centred(QPoint(), size);
    centred.moveCenter(screen->availableGeometry().center());
    return centred.topLeft();
}

bool compositorPlacesWindows()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
