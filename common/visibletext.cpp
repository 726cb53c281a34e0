// SPDX-License-Identifier: MIT
#include "common/visibletext.h"

#include <QCoreApplication>

namespace Messages {

QString visible(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // Surrogate halves lie above this range, so characters made of two units pass through
        // whole.
        if (u >= 0x20 && u != 0x7F) {
            shown.append(c);
            continue;
        }
        switch (u) {
        case 0:
            shown.append(QLatin1String("\\0"));
            break;
        case '\t':
            shown.append(QLatin1String("\\t"));
            break;
        case '\r':
            shown.append(QLatin1String("\\r"));
            break;
        case '\n':
            shown.append(QLatin1String("\\n"));
            break;
        default:
            // Upper case is applied to the digits alone, so the x stays small; padding keeps two
            // digits: 0x1B gives \x1B, 7 gives \x07.
            shown.append(QLatin1String("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        }
    }
    return shown;
}

QString isolated(const QString& value)
{
    // The language's direction, as the translation gives it to Qt's windows.
    const bool rightToLeft
        = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    // Without a translation the lookup returns the key itself, which is not RTL, so the value goes
    // back unchanged.
    if (!rightToLeft || value.isEmpty())
        return value;
    // The second mark closes the isolate, so the text after the value keeps its own order.
    return QChar(0x2068) + value + QChar(0x2069);
}

QString quoted(const QString& value)
{
    return isolated(visible(value));
}

} // namespace Messages
