// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

// Every place and size of the bar on the screen, each written once, in logical pixels.
namespace BarGeometry {

// The client area of the bar.
inline constexpr int ClientWidth = 290;
inline constexpr int ClientHeight = 27;

// A hidden bar stands this far left of its monitor's edge: its three rightmost columns, the
// hide strip's sliver, stay on the screen.
inline constexpr int HiddenLeft = -287;

// Where the bar stands before a saved coordinate moves it.
inline constexpr QPoint DesignPlace{191, 126};

// The controls of the strip, from left to right. Only the hide strip's 4 by 27 part at the
// bar's right edge lies inside the bar.
inline constexpr QRect PositionIcon{6, 5, 16, 16};
inline constexpr QRect ExitIcon{269, 5, 16, 16};
inline constexpr QRect HideStrip{286, 0, 10, 51};

// Button b's raised frame (1 to 10), and the button's picture on it.
constexpr QRect buttonPanel(int b)
{
    return {27 + 24 * (b - 1), 4, 20, 20};
}
inline constexpr QRect ButtonOnPanel{2, 2, 16, 16};

} // namespace BarGeometry
