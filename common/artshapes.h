// SPDX-License-Identifier: MIT
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// Shapes that both programs' pictures (their moons and stars) are drawn with, in logical pixels.
namespace ArtShapes {

// A four-pointed star centred on the point: points `outer` from the centre, straight up first,
// and the notches between them `inner` from it.
QPainterPath star(QPointF centre, qreal outer, qreal inner);

// A crescent: the disk filling `disk` with the disk filling `bite` cut out of it.
QPainterPath crescent(const QRectF& disk, const QRectF& bite);

} // namespace ArtShapes
