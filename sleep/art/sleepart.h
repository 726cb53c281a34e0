// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the sleep window, all drawn here in code. Pixmaps are drawn at the given
// device pixel ratio so they stay sharp on high-density screens; sizes are in logical pixels.
namespace SleepArt {

QPixmap programIcon(qreal dpr); // 32 by 32: a crescent moon with stars on a night sky
QIcon windowIcon(); // the same picture at 16, 32 and 48 pixels
QPixmap banner(qreal dpr); // 203 by 33: the home-page banner
QPixmap decorationSmall(qreal dpr); // 63 by 29: three rising Z's
QPixmap decorationLarge(qreal dpr); // 60 by 35: an alarm clock
QPixmap closeGlyph(qreal dpr); // 16 by 16: a red cross
QPixmap helpGlyph(qreal dpr); // 16 by 16: a question mark on a blue disk

} // namespace SleepArt
