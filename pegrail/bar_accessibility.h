#pragma once

// Tells screen readers what the bar's picture controls are: the ten buttons and the exit icon
// as buttons with a name, a plain-text description (the hint) and a press action that does
// what a left click does; the buttons also offer their menu. The position icon and the hide
// strip are named pictures. Installed once; safe to call again.
void installBarAccessibility();
