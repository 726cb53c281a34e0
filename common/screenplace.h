// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// Where a window stands among the screens.

// True when some part of the rectangle lies on some screen.
bool showsOnAnyScreen(const QRect& place);

// The top-left corner that centres a window of this size on the desktop of a screen (the screen
// less its panels), the primary one unless given. Every window of the programs is centred so.
QPoint centredOnDesktop(QSize size, const QScreen* screen = nullptr);

// The screen that shows most of the place; the nearest one when none shows any of it.
QScreen* screenShowingMost(const QRect& place);

// True on a Wayland session, unless the programs place their windows as layer surfaces. There the compositor places an
// X client's windows itself and moves them without telling the client, but carries a window when asked to
// (_NET_WM_MOVERESIZE).
bool compositorPlacesWindows();
