#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window stands among the screens.

// True when some part of the rectangle lies on some screen.
bool showsOnAnyScreen(const QRect& place);

// The top-left corner that centres a window of this size on the primary screen.
QPoint centredOnPrimaryScreen(QSize size);
