// SPDX-License-Identifier: MIT
#include "common/artshapes.h"

#include <cmath>
#include <numbers>

namespace ArtShapes {

QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, clockwise on the screen as y grows downwards: i = 0 gives (0,
        // -outer), i = 2 gives (outer, 0), and odd steps are the notches.
        const qreal angle = i * std::numbers::pi / 4.0;
        const qreal r = (i % 2 == 0) ? outer : inner;
        const QPointF point = centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

QPainterPath crescent(const QRectF& disk, const QRectF& bite)
{
    QPainterPath whole;
    whole.addEllipse(disk);
    QPainterPath cut;
    cut.addEllipse(bite);
    // A bite that misses the disk leaves it whole; one that covers it leaves an empty path.
    return whole.subtracted(cut);
}

} // namespace ArtShapes
