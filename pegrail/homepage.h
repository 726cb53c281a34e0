#pragma once

// The address of the project's home page, opened from the banner of the Help dialog.
inline constexpr char HomePageUrl[] = "https://pegrail.sourceforge.io/";
