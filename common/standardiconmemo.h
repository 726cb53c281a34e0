// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style, which hands out each of its standard icons (a message box's
// question or error sign, a file's or folder's fallback picture) as one icon for the program's
// life instead of a new one at every call.
//
// Qt keeps each icon it draws in its pixmap cache under a name made from that icon's own
// picture, and in Qt 6.4 the names stay behind when the cache lets its pictures go: a new icon
// for every message box left about a kilobyte for good each time. The same icon is drawn under
// the same name again.
class StandardIconMemo : public QProxyStyle {
    Q_OBJECT
public:
    // Takes over the style the application would use (as -style, QT_STYLE_OVERRIDE or the
    // desktop chose it).
    explicit StandardIconMemo(QStyle* style);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes it the application's style, unless a style sheet given to the whole application
    // has wrapped the style already.
    static void install();

private:
    mutable QHash<QString, QIcon> icons_;
};
