// SPDX-License-Identifier: MIT
#pragma once

// The project's home page, opened from the banners of the bar's Help dialog and of sleep.
inline constexpr char HomePageUrl[] = "https://pegrail.sourceforge.io/";
