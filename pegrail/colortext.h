#pragma once

#include <QColor>
#include <QString>

class QPalette;

// A colour as the settings file knows it: 0x00BBGGRR for an RGB colour, 0x80000000 plus an
// index for a system colour, ClNone for no colour.
using TColor = quint32;

inline constexpr TColor ClBtnFace = 0x8000000F;
inline constexpr TColor ClNone = 0x1FFFFFFF;

TColor rgbColor(int red, int green, int blue);

// The colour text: the name of a named colour, else "$" and eight upper-case hex digits.
QString ColorToString(TColor color);

// Reads a colour name (any letter case), a decimal integer or "$" and hex digits; anything
// else raises ConversionError.
TColor StringToColor(const QString& text);

// The colour to paint: RGB colours as they are, system colours as the matching palette role.
QColor paintColor(TColor color, const QPalette& palette);

// The colour that a picked QColor stores as.
TColor fromQColor(const QColor& color);
