// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QAbstractButton;
class QLabel;
class QString;

// Fixed windows place their controls by hand, and a text's width differs between languages and
// desktops' fonts. These make a text fit its place by a slightly smaller font, never below
// MinimumPointSize (MinimumPixelSize).
namespace TextFit {

constexpr double MinimumPointSize = 6.0;
// The same for a face sized in pixels, at 96 dots to the inch.
constexpr int MinimumPixelSize = 8;

// The width a button's caption and icon need inside its frame, with the button's font, and
// the width its style gives them.
int captionNeeds(const QAbstractButton* button);
int captionRoom(const QAbstractButton* button);

// A label as large as its text that would end at or after rightLimit takes a smaller font until
// it ends before it.
void endBefore(QLabel* label, int rightLimit);

// A button's caption that does not fit takes a smaller font until it does.
void fitCaption(QAbstractButton* button);

// The face to draw a text in within a width, for pictures drawn in code: the given one (sized in
// pixels), upright where its slanted face lacks a letter of the text (many fonts' italics have no
// Arabic, which would show as boxes), and smaller, down to minimumPixelSize, where the text is
// wider than the width.
QFont faceWithin(const QString& text, QFont face, qreal width, int minimumPixelSize = 8);

} // namespace TextFit
