// SPDX-License-Identifier: MIT
#include "common/screenplace.h"

#include "common/nativewayland.h"

#include <QGuiApplication>
#include <QScreen>

#include <climits>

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
    // Without any screen the result is the origin.
    if (!screen)
        return {};
    QRect centred(QPoint(), size);
    centred.moveCenter(screen->availableGeometry().center());
    return centred.topLeft();
}

bool compositorPlacesWindows()
{
    // The variable is set for X clients of a Wayland session too, so it tells the session and not
    // the platform Qt runs on.
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !NativeWayland::active();
}

QScreen* screenShowingMost(const QRect& place)
{
    QScreen* best = nullptr;
    // Below any real area, so the first screen is always taken and the result is null only when
    // there are no screens.
    qint64 bestArea = -1;
    qint64 bestDistance = LLONG_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->geometry().intersected(place);
        const qint64 area = shown.isEmpty() ? 0 : qint64(shown.width()) * shown.height();
        const QPoint apart = screen->geometry().center() - place.center();
        const qint64 distance = qint64(apart.x()) * apart.x() + qint64(apart.y()) * apart.y();
        // Distance decides only between equal areas. For a place off every screen all areas are 0,
        // and centres 300 and 500 pixels away compare as 90000 against 250000, so the nearer wins.
        if (area > bestArea || (area == bestArea && distance < bestDistance)) {
            best = screen;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}
