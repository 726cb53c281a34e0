// SPDX-License-Identifier: MIT
#pragma once

// The bar's numbers that its settings file holds: its buttons and their positions. Where things
// stand on the screen is bar/bargeometry.h.
namespace BarNumbers {

inline constexpr int ButtonCount = 10;
inline constexpr int PositionCount = 6;

} // namespace BarNumbers

using BarNumbers::ButtonCount;
using BarNumbers::PositionCount;
