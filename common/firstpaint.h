// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// For start-up benchmarks: when the environment variable PEGRAIL_QUIT_AFTER_FIRST_PAINT is
// set, the program prints the wall-clock time at which the widget's first paint is complete
// (nanoseconds since the epoch) on standard output and quits.
void quitAfterFirstPaintWhenAsked(QWidget* widget);
