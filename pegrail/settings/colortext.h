// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>

class QPalette;

// A colour as the settings file knows it: 0x00BBGGRR for an RGB colour, 0x80000000 plus an
// index for a system colour, NoColor for no colour. The colour texts know 42 colour names;
// system colours are painted in the palette's matching roles.
using StoredColor = quint32;

inline constexpr StoredColor ButtonFaceColor = 0x8000000F;
inline constexpr StoredColor NoColor = 0x1FFFFFFF;

StoredColor rgbColor(int red, int green, int blue);

// The colour text: the name of a named colour, else "$" and eight upper-case hex digits.
QString colorText(StoredColor color);

// Reads a colour name (any letter case), a decimal integer or "$" and hex digits; anything
// else raises ConversionError.
StoredColor colorFromText(const QString& text);

// The colour to paint: RGB colours as they are, system colours as the matching palette role.
QColor paintColor(StoredColor color, const QPalette& palette);

// The colour that a picked QColor stores as.
StoredColor storedColor(const QColor& color);
