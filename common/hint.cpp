// SPDX-License-Identifier: MIT
#include "common/hint.h"

#include <QAccessible>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char HintProperty[] = "hint";
}

void setHint(QWidget* control, const QString& hint)
{
    control->setProperty(HintProperty, hint);
    // A button's hint changes with its face, and so do its spoken name and description. Only
    // a window on screen has listeners: asking earlier would connect the accessibility bridge
    // to the session bus while the bar is being built, before it is on screen.
    if (control->window()->isVisible() && QAccessible::isActive()) {
        QAccessibleEvent nameChanged(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
        QAccessibleEvent descriptionChanged(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionChanged);
    }
    if (hint.isEmpty()) {
        control->setToolTip(QString());
        return;
    }
    QString shown = hint.toHtmlEscaped();
    shown.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    shown.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    control->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(shown));
}

QString hintOf(const QWidget* control)
{
    return control->property(HintProperty).toString();
}
