// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The bar's own pictures, all drawn here in code. Pixmaps are drawn at the given device pixel
// ratio so they stay sharp on high-density screens; sizes are in logical pixels.
namespace Artwork {

QPixmap positionIcon(qreal dpr); // 16 by 16: three stacked disks
QPixmap exitIcon(qreal dpr); // 16 by 16: an exit door with a red arrow
QIcon windowIcon(); // the program's icon: a small bar of buttons
QImage windowIconImage(int size); // that icon, size by size pixels (also installed in the icon theme)
QCursor hideCursor(); // 32 by 32, two colours: a left arrow and HIDE, hot spot 0,0
QPixmap banner(qreal dpr); // 203 by 33: the home-page banner
QPixmap decorationSmall(qreal dpr); // 63 by 29
QPixmap decorationLarge(qreal dpr); // 60 by 35
QPixmap aboutPicture(qreal dpr); // 65 by 57: the program's picture in the About box

} // namespace Artwork
