// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QRect;
class QWidget;

// The keyboard's focus mark around a control of the bar, drawn by the control's parent: it shows
// while the control has the focus and the keyboard moved the focus there, so that the bar looks
// to the mouse as it always did.
bool showsFocusMark(const QWidget* control);

// One pixel around the control, white under black dots, so that it shows on any colour.
void paintFocusMark(QPainter& painter, const QRect& control);
