// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Tells screen readers what the bar's controls are: the ten buttons and the exit icon as
// buttons with their spoken name, a plain-text description (the hint) and a press action that
// does what a left click does; the ten buttons also offer their menu. The bar's named pictures
// (the position icon, the hide strip) are pictures with their spoken name. Installed once;
// safe to call again.
void installBarAccessibility();

// Gives the bar window its description for screen readers: the form's caption, "Click Here to
// Position the Window...", which no caption bar shows. Set after the first paint, with the
// buttons' spoken names.
void describeBarWindow(QWidget* bar);
