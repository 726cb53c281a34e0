// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

// The numbers of the bar, each written once: its buttons and their positions, its size, and
// where it hides.
namespace BarNumbers {

inline constexpr int ButtonCount = 10;
inline constexpr int PositionCount = 6;

// The client area of the bar, in logical pixels.
inline constexpr int ClientWidth = 290;
inline constexpr int ClientHeight = 27;

// A hidden bar stands this far left of its monitor's edge: its three rightmost columns, the
// hide strip's sliver, stay on the screen.
inline constexpr int HiddenLeft = -287;

// Where the bar stands before a saved coordinate moves it.
inline constexpr QPoint DesignPlace{191, 126};

} // namespace BarNumbers

using BarNumbers::ButtonCount;
using BarNumbers::PositionCount;
