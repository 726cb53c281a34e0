// SPDX-License-Identifier: MIT
#include "common/visibletext.h"

namespace Messages {

QString visible(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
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
            shown.append(QLatin1String("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        }
    }
    return shown;
}

} // namespace Messages
