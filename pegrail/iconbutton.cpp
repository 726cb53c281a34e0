// SPDX-License-Identifier: MIT
#include "iconbutton.h"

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

bool IconButton::showsFocusMark() const
{
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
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

void IconButton::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier) {
            event->ignore();
            return;
        }
        // A held key does not press again and again.
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        Q_EMIT focusAlongRequested(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        Q_EMIT endOfBarRequested(event->key() == Qt::Key_Home);
        return;
    case Qt::Key_Space:
        // Qt presses the button while Space is down and clicks it at the release.
        if (modifiers != Qt::NoModifier) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

void IconButton::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT mouseUsed();
    QAbstractButton::mousePressEvent(event);
}

void IconButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    if (parentWidget())
        parentWidget()->update();
}

void IconButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    if (parentWidget())
        parentWidget()->update();
}

void paintFocusMark(QPainter& painter, const QRect& control)
{
    const QRect around = control.adjusted(-1, -1, 0, 0);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(around);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(around);
}
