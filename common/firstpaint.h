// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Runs work once the window's first paint is complete: for what a window need not have before
// the user sees it (its icon for the taskbar, names for screen readers). A window that is not
// painted within a second (never shown, or kept off screen) gets it then.
void afterFirstPaint(QWidget* window, std::function<void()> work);

// For start-up benchmarks: when the environment variable PEGRAIL_QUIT_AFTER_FIRST_PAINT is
// set, the program prints the wall-clock time at which the widget's first paint is complete
// (nanoseconds since the epoch) on standard output; then, once what waits for the first paint
// has run, its private memory (Private_Clean plus Private_Dirty) and the dirty part of it, in
// KiB, on a second line, and quits.
void quitAfterFirstPaintWhenAsked(QWidget* widget);
