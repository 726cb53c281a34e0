// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

// A transparent picture of the given logical size, drawn at the device pixel ratio dpr so that
// what is painted on it stays sharp on high-density screens. Both programs draw their artwork
// on these.
inline QPixmap transparentCanvas(int width, int height, qreal dpr)
{
    QPixmap pixmap(QSize(width, height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
