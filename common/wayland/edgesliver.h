// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QScreen;

// Stands for a window hidden at the edge of a monitor that has another monitor to its left. A
// layer surface shows wherever it reaches, on that other monitor too, so the hidden window is
// unmapped and this small layer surface shows the picture of its part on its own monitor
// instead: the sliver, in the top layer, never taking the keyboard. The pointer moving over it
// is a touch.
class EdgeSliver : public QWidget {
    Q_OBJECT
public:
    EdgeSliver();

    // Shows picture with its top-left corner at topLeft (desktop coordinates) on output.
    void standFor(const QPixmap& picture, QPoint topLeft, QScreen* output);

Q_SIGNALS:
    void touched(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};
