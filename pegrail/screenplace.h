// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window stands among the screens.

// True when some part of the rectangle lies on some screen.
bool showsOnAnyScreen(const QRect& place);

// The top-left corner that centres a window of this size on the primary screen.
QPoint centredOnPrimaryScreen(QSize size);

// True on a Wayland session. There the compositor places an X client's windows itself and moves
// them without telling the client, but carries a window when asked to (_NET_WM_MOVERESIZE).
bool compositorPlacesWindows();
