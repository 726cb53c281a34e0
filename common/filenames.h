// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// File names are bytes, usually UTF-8. Qt's own conversion turns a byte that is not UTF-8
// (a Latin-1 "café") into U+FFFD, after which the name names no file. These two keep every
// byte: such a byte becomes the lone surrogate U+DC80 + byte, which no valid text holds, and
// goes back to that byte. Valid UTF-8 converts exactly as QString::fromUtf8 and toUtf8 do.
// A name holding such a byte reaches the system only through fileNameBytes.
QString fileNameText(QByteArrayView bytes);
QByteArray fileNameBytes(const QString& text);

// The length of the valid UTF-8 character that starts at bytes[at], or 0 when none starts there
// (a continuation byte, a byte of another encoding, a cut or overlong sequence).
qsizetype utf8CharacterLength(QByteArrayView bytes, qsizetype at);

// The current folder, whatever bytes its name holds.
QString currentFolderText();

// The path with its links and dots resolved (realpath), whatever bytes it holds; empty when it
// names nothing.
QString canonicalFileName(const QString& path);
