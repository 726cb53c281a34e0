// SPDX-License-Identifier: MIT
#include "bar/barbutton.h"

#include "bar/bargeometry.h"
#include "bar/focusmark.h"
#include "common/fileicon.h"
#include "common/hint.h"
#include "settings/buttonface.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

ButtonPanel::ButtonPanel(int number, QWidget* bar)
    : QFrame(bar)
{
    setObjectName(QStringLiteral("Panel%1").arg(number));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setGeometry(BarGeometry::buttonPanel(number));
    setAutoFillBackground(true);
    // A panel has its own colour, the button face, so the table colour never reaches it.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
}

void ButtonPanel::setPressed(bool pressed)
{
    setFrameShadow(pressed ? QFrame::Sunken : QFrame::Raised);
}

void ButtonPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (button_ && showsFocusMark(button_)) {
        QPainter painter(this);
        paintFocusMark(painter, button_->geometry());
    }
}

BarButton::BarButton(int number, QWidget* bar)
    : IconButton(new ButtonPanel(number, bar))
    , number_(number)
    , panel_(static_cast<ButtonPanel*>(parentWidget()))
{
    setObjectName(QStringLiteral("Image%1").arg(number));
    setGeometry(BarGeometry::ButtonOnPanel);
    setCursor(Qt::PointingHandCursor);
    // Moves without a pressed button mark the button for a drop.
    setMouseTracking(true);
    panel_->setButton(this);
}

void BarButton::showFace(const ButtonFace& face)
{
    switch (face.source) {
    case ButtonFace::Source::GroupIcon:
        showPicture(pictureIcon16(face.picture, devicePixelRatioF()), face.hint);
        return;
    case ButtonFace::Source::Program:
        showPicture(fileIcon16(face.picture, devicePixelRatioF()), face.hint);
        return;
    case ButtonFace::Source::Blank:
        showPicture(QPixmap(), face.hint);
        return;
    }
}

void BarButton::showPicture(const QPixmap& picture, const QString& hint)
{
    setPicture(picture);
    setHint(this, hint);
}

void BarButton::setColor(const QColor& color)
{
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, color);
    panel_->setPalette(palette);
}

QColor BarButton::color() const
{
    return panel_->palette().color(QPalette::Window);
}

void BarButton::requestMenu()
{
    Q_EMIT menuRequested(number_, panel_->mapToGlobal(QPoint(0, panel_->height())), true);
}

void BarButton::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button lowers the panel until it is released; only the left one presses the
    // button.
    panel_->setPressed(true);
    if (event->button() == Qt::LeftButton) {
        IconButton::mousePressEvent(event);
        return;
    }
    event->accept();
}

void BarButton::mouseReleaseEvent(QMouseEvent* event)
{
    panel_->setPressed(false);
    if (event->button() == Qt::LeftButton) {
        IconButton::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // As on other desktops, the menu opens when the right button is released.
    if (event->button() == Qt::RightButton)
        Q_EMIT menuRequested(number_, event->globalPosition().toPoint(), false);
}

void BarButton::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT hovered(number_);
    IconButton::mouseMoveEvent(event);
}

void BarButton::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's menu opens at the right button's release; this one comes from the keyboard
    // (the X11 platform turns the Menu key into one) or from a screen reader.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        requestMenu();
}
