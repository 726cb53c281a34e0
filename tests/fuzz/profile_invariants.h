// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// The invariants of the INI engine, checked on one input: the bytes of a settings file, a
// section, a key and a value, separated by the byte 0x1F (names keep only letters, digits and
// "_"). Shared by the libFuzzer target and the random-input loop that CTest runs.
//  - nothing crashes, whatever the bytes;
//  - a value cut to a capacity loses at most the one character that does not fit;
//  - a value without a line feed written into any content (not UTF-16) reads back whole;
//  - writing changes at most the key's line, adds at most its section and key lines, and may
//    only complete a last line that lacked its line end: every other line stays byte for byte;
//  - every other key keeps the value it read before;
//  - writing the value already stored gives the content back unchanged;
//  - through a real file (when folder is given), a refused value leaves the file unchanged.
// Returns the empty text, or what was violated.
QString checkProfileInvariants(QByteArrayView input, const QString& folder = {});
