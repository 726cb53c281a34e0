// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class QWidget;

// Qt mirrors what a layout places in a right-to-left language; windows that place their controls
// by hand mirror them with this. Each child of the parent (but those kept) moves to the mirror
// place of its own across the span of x from left to right (the parent's width unless told);
// panels (a plain widget or frame) are mirrored within, across their own width. A control with
// parts of its own (a text area's scroll bars) places them itself.
void mirrorPlaces(QWidget* parent, const QList<const QWidget*>& kept = {});
void mirrorPlaces(QWidget* parent, int left, int right, const QList<const QWidget*>& kept = {});
