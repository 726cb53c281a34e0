#include "art/artwork.h"

#include <QBitmap>
#include <QPainter>

namespace Artwork {
namespace {

QPixmap canvas(int width, int height, qreal dpr)
{
    QPixmap pixmap(QSize(width, height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap positionIcon(qreal dpr)
{
    QPixmap pixmap = canvas(16, 16, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 2; i >= 0; --i) {
        const QRectF disk(1.5, 2.5 + i * 4, 13, 5);
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        painter.setBrush(QColor(70 + i * 40, 110 + i * 30, 200));
        painter.drawEllipse(disk);
    }
    return pixmap;
}

QPixmap exitIcon(qreal dpr)
{
    QPixmap pixmap = canvas(16, 16, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 40, 20), 1));
    painter.setBrush(QColor(150, 100, 50));
    painter.drawRect(QRectF(1.5, 1.5, 8, 13));
    painter.setBrush(QColor(230, 200, 60));
    painter.drawEllipse(QPointF(7.5, 8.5), 0.9, 0.9);
    painter.setPen(QPen(QColor(210, 20, 20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(9, 8), QPointF(15, 8));
    painter.drawLine(QPointF(12, 5), QPointF(15, 8));
    painter.drawLine(QPointF(12, 11), QPointF(15, 8));
    return pixmap;
}

QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal s = size / 16.0;
        painter.setPen(QPen(QColor(40, 40, 40), s));
        painter.setBrush(QColor(200, 200, 200));
        painter.drawRoundedRect(QRectF(0.5 * s, 5 * s, 15 * s, 6 * s), s, s);
        painter.setBrush(QColor(70, 110, 200));
        for (int i = 0; i < 3; ++i)
            painter.drawRect(QRectF((2 + i * 4.5) * s, 6.5 * s, 3 * s, 3 * s));
        icon.addPixmap(pixmap);
    }
    return icon;
}

QCursor hideCursor()
{
    return QCursor(Qt::ArrowCursor);
}

QPixmap banner(qreal dpr)
{
    return canvas(203, 33, dpr);
}

QPixmap decorationSmall(qreal dpr)
{
    return canvas(63, 29, dpr);
}

QPixmap decorationLarge(qreal dpr)
{
    return canvas(60, 35, dpr);
}

QPixmap aboutPicture(qreal dpr)
{
    return canvas(65, 57, dpr);
}

} // namespace Artwork
