// SPDX-License-Identifier: MIT
#include "bar/iconbutton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

IconButton::IconButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void IconButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void IconButton::setSpokenName(const QString& name)
{
    if (name == spokenName_)
        return;
    spokenName_ = name;
    // Only a window on screen has listeners: asking earlier would connect the accessibility
    // bridge to the session bus while the bar is being built, before it is on screen.
    if (window()->isVisible() && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void IconButton::keyPressEvent(QKeyEvent* event)
{
    // Qt presses the button while Space is down and clicks it at the release; with a modifier
    // held, Space is no press.
    if (event->key() == Qt::Key_Space && (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void IconButton::paintEvent(QPaintEvent*)
{
    const QPixmap shown = shownPicture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    // Centred at its own size: a 16 by 16 icon drawn at the screen's pixel ratio fills the face.
    const QSize size = shown.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), shown);
}
