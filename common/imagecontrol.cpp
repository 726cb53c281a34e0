// SPDX-License-Identifier: MIT
#include "common/imagecontrol.h"

#include <QEnterEvent>
#include <QMouseEvent>

// Turns Qt's mouse events into signals with local and global positions in whole pixels; a release
// emits mouseUp first, then clicked if it counts as one.
ImageControl::ImageControl(QWidget* parent)
    : QLabel(parent)
{
    // Moves without a pressed button matter (hover marks, coming back from hiding).
    setMouseTracking(true);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // Accepted, so that the press does not go on to the parent widget too.
    event->accept();
    Q_EMIT mouseDown(event->button(), event->position().toPoint(), event->globalPosition().toPoint());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT mouseMove(event->position().toPoint(), event->globalPosition().toPoint());
}

void ImageControl::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    Q_EMIT mouseMove(event->position().toPoint(), event->globalPosition().toPoint());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint position = event->position().toPoint();
    Q_EMIT mouseUp(event->button(), position, event->globalPosition().toPoint());
    // The release comes here even when the pointer has left the control: at width 20, x 20 is
    // already outside.
    if (event->button() == Qt::LeftButton && rect().contains(position))
        Q_EMIT clicked();
}
