// SPDX-License-Identifier: MIT
#include "sleep/art/sleepart.h"

#include "common/artshapes.h"
#include "common/canvas.h"
#include "common/textfit.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace SleepArt {
namespace {

// The icon and the banner share these four colours, so a change here reaches both; the clock, the
// Z's and the glyphs set their own.
const QColor NightTop(20, 30, 90);
const QColor NightBottom(60, 80, 170);
const QColor MoonLight(250, 225, 110);
const QColor MoonEdge(200, 160, 40);

// The moon: a disk filling the square with a smaller one cut out at its upper right.
QPainterPath crescent(const QRectF& square)
{
    // The cutting disk reaches past the square at the top and right: for a side of 21 it is 17.22
    // wide, starts 7.98 from the left and 2.52 above the top, and ends 4.2 beyond the right side.
    // The lit part is thus left along the left and the bottom.
    const qreal size = square.width() * 0.82;
    return ArtShapes::crescent(
        square, QRectF(square.left() + square.width() * 0.38, square.top() - square.height() * 0.12, size, size));
}

// A star of the given radius, its notches at three tenths of it.
void drawStar(QPainter& painter, QPointF centre, qreal radius)
{
    // Outline and fill come from the pen and brush the caller has set; both callers choose no pen
    // and white.
    painter.drawPath(ArtShapes::star(centre, radius, radius * 0.3));
}

// The program's picture drawn into a square of the given side, in logical pixels.
void drawProgramIcon(QPainter& painter, qreal side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // All coordinates are laid out on a 32 by 32 grid and scaled by s, pen widths included: a side
    // of 16 gives s = 0.5, a side of 48 gives 1.5.
    const qreal s = side / 32.0;
    QLinearGradient sky(0, 0, 0, side);
    sky.setColorAt(0, NightTop);
    sky.setColorAt(1, NightBottom);
    painter.setPen(QPen(QColor(10, 15, 50), s));
    painter.setBrush(sky);
    // The inset of half a pen width keeps the whole border inside the square: a stroke s wide
    // around 0.5 s to 31.5 s covers exactly 0 to 32 s.
    painter.drawRoundedRect(QRectF(0.5 * s, 0.5 * s, 31 * s, 31 * s), 5 * s, 5 * s);

    painter.setPen(QPen(MoonEdge, 0.8 * s));
    painter.setBrush(MoonLight);
    painter.drawPath(crescent(QRectF(4 * s, 6 * s, 21 * s, 21 * s)));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    drawStar(painter, QPointF(24 * s, 8 * s), 3.5 * s);
    drawStar(painter, QPointF(27 * s, 19 * s), 2.2 * s);
    drawStar(painter, QPointF(18 * s, 25 * s), 1.6 * s);
}

// One letter Z of the given height with its upper left corner at the point.
void drawZ(QPainter& painter, QPointF corner, qreal height)
{
    const qreal w = height * 0.8;
    // The order of the points makes the letter in one stroke: along the top, down the diagonal to
    // the lower left, then along the bottom.
    const QPointF points[] = {corner, corner + QPointF(w, 0), corner + QPointF(0, height), corner + QPointF(w, height)};
    painter.drawPolyline(points, 4);
}

} // namespace

QPixmap programIcon(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(32, 32, dpr);
    QPainter painter(&pixmap);
    drawProgramIcon(painter, 32);
    return pixmap;
}

QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, and the rounded corners are never painted, so
        // they have to be cleared first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawProgramIcon(painter, size);
        // Painting has to be over before the icon takes the pixmap. Each size is drawn afresh, not
        // scaled from another.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap banner(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(203, 33, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 203, 0);
    sky.setColorAt(0, NightTop);
    sky.setColorAt(1, NightBottom);
    painter.setPen(QPen(QColor(10, 15, 50), 1));
    painter.setBrush(sky);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 202, 32), 4, 4);

    painter.setPen(QPen(MoonEdge, 0.8));
    painter.setBrush(MoonLight);
    painter.drawPath(crescent(QRectF(7, 6, 21, 21)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The stars stand clear of the text boxes, which run from 40 to 170: the nearest reach 36.2 on
    // the left and 172.8 on the right.
    for (const QPointF& star : {QPointF(34, 8), QPointF(186, 7), QPointF(196, 24), QPointF(175, 26)})
        drawStar(painter, star, 2.2);

    QFont name(QStringLiteral("Sans Serif"));
    // Sizes in pixels, not points, tie the text to the banner's fixed height whatever the screen's
    // font resolution.
    name.setPixelSize(17);
    name.setBold(true);
    name.setItalic(true);
    painter.setFont(name);
    // The stars left the painter without a pen, and text is drawn with the pen, so it must be set
    // again here.
    painter.setPen(MoonLight);
    painter.drawText(QRectF(40, 0, 130, 22), Qt::AlignCenter, QStringLiteral("Varnel"));
    QFont line(QStringLiteral("Sans Serif"));
    line.setPixelSize(9);
    const QString visit = QCoreApplication::translate("SleepArt", "visit the home page");
    const QRectF visitBox(40, 20, 130, 12);
    // A translation may be longer than the English words, so the face is chosen against the width
    // of the box.
    painter.setFont(TextFit::faceWithin(visit, line, visitBox.width(), 7));
    painter.setPen(QColor(220, 225, 255));
    painter.drawText(visitBox, Qt::AlignCenter, visit);
    return pixmap;
}

QPixmap decorationSmall(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(63, 29, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QColor blues[] = {QColor(40, 60, 150), QColor(70, 95, 185), QColor(110, 135, 215)};
    for (int i = 0; i < 3; ++i) {
        // Each Z is smaller, thinner and paler than the one before and stands higher: the heights
        // are 16, 12 and 8, the tops at 10, 6 and 2, and so the feet at 26, 18 and 10.
        const qreal height = 16 - i * 4;
        painter.setPen(QPen(blues[i], 2.4 - i * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        drawZ(painter, QPointF(4 + i * 20, 10 - i * 4), height);
    }
    return pixmap;
}

QPixmap decorationLarge(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(60, 35, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(30, 19);
    const qreal radius = 13;

    // Bells and feet.
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(200, 40, 40));
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock: this half disk
    // runs from 40 to 220 degrees, the right one from -40 to 140, its mirror image.
    painter.drawChord(QRectF(12, 2, 14, 14), 40 * 16, 180 * 16);
    painter.drawChord(QRectF(34, 2, 14, 14), -40 * 16, 180 * 16);
    painter.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    // The feet start inside the case, about 13.5 from the centre, and the case of radius 15.5
    // painted later hides those ends; drawn after it, they would lie on top.
    painter.drawLine(QPointF(21, 29), QPointF(18, 33));
    painter.drawLine(QPointF(39, 29), QPointF(42, 33));

    // Case and face.
    painter.setPen(QPen(QColor(120, 20, 20), 1.5));
    painter.setBrush(QColor(210, 45, 45));
    painter.drawEllipse(centre, radius + 2.5, radius + 2.5);
    QRadialGradient face(centre, radius);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(225, 225, 235));
    painter.setPen(QPen(QColor(90, 90, 90), 0.8));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);

    // Hour marks and hands at ten past ten.
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    for (int h = 0; h < 12; ++h) {
        const qreal angle = h * std::numbers::pi / 6.0;
        // Angles run clockwise from twelve, and y grows downwards, hence the minus: h = 0 gives
        // (0, -1), straight up, and h = 3 gives (1, 0), to the right.
        const QPointF dir(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + dir * (radius - 3), centre + dir * (radius - 1));
    }
    painter.setPen(QPen(QColor(20, 20, 20), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(-6, -3.5));
    painter.setPen(QPen(QColor(20, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(7, -6.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    // Drawn last, the hub covers the point where the hands meet.
    painter.drawEllipse(centre, 1.5, 1.5);
    return pixmap;
}

QPixmap closeGlyph(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(16, 16, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 0, 0), 4.2, Qt::SolidLine, Qt::RoundCap));
    // Both dark strokes come before the red ones, or the second would cut across the first red
    // bar. The same lines at width 2.6 over 4.2 leave a dark rim of 0.8 on either side.
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    painter.setPen(QPen(QColor(225, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return pixmap;
}

QPixmap helpGlyph(qreal dpr)
{
    QPixmap pixmap = transparentCanvas(16, 16, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 40, 120), 1));
    painter.setBrush(QColor(50, 100, 210));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills open curves too, so the brush is switched off to leave only the stroke.
    painter.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(5.3, 5.8);
    hook.cubicTo(5.3, 2.8, 10.7, 2.8, 10.7, 5.8);
    // The hook ends at y = 10 and its round cap reaches 11; the dot begins at 11.5, which keeps a
    // small gap between them.
    hook.cubicTo(10.7, 7.8, 8, 7.8, 8, 10);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(8, 12.7), 1.2, 1.2);
    return pixmap;
}

} // namespace SleepArt
