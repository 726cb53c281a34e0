// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Messages {

// A value or a path as a message quotes it: control characters (a NUL byte, a carriage return,
// an escape, ...) written as escapes ("\0", "\r", "\x1B"), so that none cuts, bends or hides
// part of the message. Needs no widgets, so that the settings file's engine words its errors
// with it too.
QString visible(const QString& value);

} // namespace Messages
