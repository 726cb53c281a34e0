// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// When a value of the settings file counts as set. Every reader judges a value by its length
// alone, and the readers differ on purpose: a drop leaves a position of two characters alone,
// which a click does not open and the program list shows as empty. Each rule is named here and
// nowhere else.
namespace SettingsRules {

// A position that holds a program: a click opens it, the program list shows it, the full-button
// check counts it, and in position 1 it gives the button its face. More than two characters.
inline bool holdsProgram(const QString& position)
{
    return position.size() > 2;
}

// A position that a drop does not fill: two characters or more.
inline bool isTakenForDrop(const QString& position)
{
    return position.size() >= 2;
}

// A button with a group icon: two characters or more.
inline bool namesGroupIcon(const QString& icon)
{
    return icon.size() >= 2;
}

// A colour that is applied: more than two characters.
inline bool namesColor(const QString& color)
{
    return color.size() > 2;
}

// The bar stays on top: more than two characters, any text, not only "YES".
inline bool keepsOnTop(const QString& style)
{
    return style.size() > 2;
}

// A saved coordinate: any text at all.
inline bool savesCoordinate(const QString& coordinate)
{
    return !coordinate.isEmpty();
}

} // namespace SettingsRules
