// SPDX-License-Identifier: MIT
#include "common/standardiconmemo.h"

#include <QApplication>

StandardIconMemo::StandardIconMemo(QStyle* style)
    : QProxyStyle(style)
{
}

QIcon StandardIconMemo::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const
{
    // An option carries a state the icon may be drawn for; only the plain icon is kept.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The icon theme and the writing direction choose the picture; each pair keeps its own.
    const QString key
        = QString::number(int(standardIcon)) + (QGuiApplication::isRightToLeft() ? u'<' : u'>') + QIcon::themeName();
    auto kept = icons_.constFind(key);
    if (kept == icons_.constEnd())
        kept = icons_.insert(key, QProxyStyle::standardIcon(standardIcon, nullptr, nullptr));
    return *kept;
}

void StandardIconMemo::install()
{
    // Qt has put a style given with -stylesheet inside a style of its own; another around it
    // would apply the sheet twice.
    if (!qApp->styleSheet().isEmpty())
        return;
    QApplication::setStyle(new StandardIconMemo(QApplication::style()));
}
