// SPDX-License-Identifier: MIT
#include "bar/focusmark.h"

#include <QPainter>
#include <QWidget>

bool showsFocusMark(const QWidget* control)
{
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void paintFocusMark(QPainter& painter, const QRect& control)
{
    // With a one-pixel pen, drawRect reaches one past the width: a 16-wide control at x 10 gets
    // lines at 9 and 26, just outside it.
    const QRect around = control.adjusted(-1, -1, 0, 0);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(around);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(around);
}
