// SPDX-License-Identifier: MIT
#pragma once

#include "common/visibletext.h"

#include <QString>

class QWidget;

// The message boxes of both programs. Each is modal and returns when the user closes it. Each
// fits the screen: a run of more than 40 characters (a path, a value) gets invisible break points
// (U+200B) so that it wraps, and of a run past 320 only its first and last 160 are shown, its
// middle left out ("…").
namespace Messages {

// The answer to a question; the numbers are those a Yes/No box has always returned.
enum class Answer { Yes = 6, No = 7 };

// A text with one OK button and no icon, titled with the application title.
void showMessage(const QString& text);

// A question with Yes and No, the question icon and Yes as the default button.
// Closing the box counts as No.
Answer askYesNo(const QString& text, const QString& caption);

// An error with the critical icon, titled with the application title; a full stop is added
// when the text does not end with one.
void showError(const QString& text);

// The text as the error box shows it.
QString withFullStop(const QString& text);

} // namespace Messages
