// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Messages {

// A value or a path as a message quotes it: control characters (a NUL byte, a carriage return,
// an escape, ...) written as escapes ("\0", "\r", "\x1B"), so that none cuts, bends or hides
// part of the message. Needs no widgets, so that the settings file's engine words its errors
// with it too.
QString visible(const QString& value);

// A value within a text of the user's language, kept whole in a language written right to left:
// there a path's slashes would otherwise be taken for the sentence's and move ("/usr/bin/x"
// shown as "usr/bin/x/"), so it is set apart (Unicode's first-strong isolate); elsewhere the
// value as it is.
QString isolated(const QString& value);

// A value as a message quotes it: visible, and isolated.
QString quoted(const QString& value);

} // namespace Messages
