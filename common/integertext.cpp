// SPDX-License-Identifier: MIT
#include "common/integertext.h"

#include "common/visibletext.h"

#include <QCoreApplication>

#include <limits>

// Reads a decimal integer digit by digit, and raises an error quoting the whole text at the first
// character that does not fit; spaces are not skipped.
ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

ConversionError notAnInteger(const QString& text)
{
    return ConversionError(
        QCoreApplication::translate("Conversion", "'%1' is not a valid integer value").arg(Messages::quoted(text)));
}

int integerFromText(const QString& text)
{
    const auto fail = [&]() -> int { throw notAnInteger(text); };
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // Empty text or a lone sign has no digits.
    if (i == text.size())
        return fail();
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fail();
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        // One past the maximum is let through for -2147483648; stopping here keeps longer texts
        // from overflowing 64 bits.
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return fail();
    }
    const qint64 value = negative ? -magnitude : magnitude;
    // Without a minus sign, 2147483648 gets this far and is refused.
    if (value > std::numeric_limits<int>::max())
        return fail();
    return int(value);
}
