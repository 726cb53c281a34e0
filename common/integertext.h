// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// Raised for a text that is not what a conversion needs; the message is for the user.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message);
};

// A decimal integer with an optional sign that fits 32 bits; anything else raises
// ConversionError "'<text>' is not a valid integer value".
int integerFromText(const QString& text);

// The error for a text that is not a number: "'<text>' is not a valid integer value".
ConversionError notAnInteger(const QString& text);
