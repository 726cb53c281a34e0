// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

#include <source_location>

// Files that tests lay out for the code under test. A path may hold any bytes (as fileNameText
// gives them), and its folder is made first. A file that cannot be written fails the running
// test at the caller's line, with the path and the reason.

void writeFile(const QString& path, const QByteArray& content,
               std::source_location caller = std::source_location::current());
// The same, and its owner, group and others may run it.
void writeExecutable(const QString& path, const QByteArray& content,
                     std::source_location caller = std::source_location::current());
// A picture of one colour in the format its suffix names ("png", "bmp", ...). Returns the path.
QString writePicture(const QString& path, QSize size, QColor colour,
                     std::source_location caller = std::source_location::current());

// The text as one word of a shell script, whatever bytes it holds: in single quotes.
QByteArray shellQuoted(const QString& text);
