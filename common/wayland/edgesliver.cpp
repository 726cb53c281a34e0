// SPDX-License-Identifier: MIT
#include "common/wayland/edgesliver.h"

#include <LayerShellQt/Window>

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

EdgeSliver::EdgeSliver()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Without tracking, moves are reported only while a button is held, and a plain hover would go
    // unheard.
    setMouseTracking(true);
}

void EdgeSliver::standFor(const QPixmap& picture, QPoint topLeft, QScreen* output)
{
    picture_ = picture;
    // Sized in logical pixels: a picture of 20 by 600 at ratio 2 makes a sliver of 10 by 300.
    setFixedSize(picture.deviceIndependentSize().toSize());
    move(topLeft);
    if (!isVisible()) {
        // The native window must exist before it can be given a screen or layer settings, and both
        // have to be in place before show() maps the surface.
        create();
        if (output)
            windowHandle()->setScreen(output);
    }
    if (auto* layer = LayerShellQt::Window::get(windowHandle())) {
        layer->setScope(QGuiApplication::applicationName() + QLatin1String("-sliver"));
        layer->setCloseOnDismissed(false);
        layer->setExclusiveZone(-1);
        layer->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop)
                          | LayerShellQt::Window::AnchorLeft);
        layer->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityNone);
        layer->setLayer(LayerShellQt::Window::LayerTop);
        const QRect area = output ? output->geometry() : QRect();
        // Margins count from the output's corner, not the desktop's: x 1920 on an output that
        // starts at 1920 gives a left margin of 0.
        layer->setMargins(QMargins(topLeft.x() - area.x(), topLeft.y() - area.y(), 0, 0));
    }
    show();
    // When the sliver is already up, show() changes nothing; this repaint brings the new picture.
    update();
}

void EdgeSliver::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

void EdgeSliver::enterEvent(QEnterEvent* event)
{
    // Entering counts by itself, so a pointer that comes to rest at once is still reported.
    Q_EMIT touched(event->globalPosition().toPoint());
}

void EdgeSliver::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT touched(event->globalPosition().toPoint());
}
