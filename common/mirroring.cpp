// SPDX-License-Identifier: MIT
#include "common/mirroring.h"

#include <QFrame>
#include <QWidget>

// Mirrors hand-placed children, going down into plain panels; a second call with the same span
// undoes the first.
void mirrorPlaces(QWidget* parent, const QList<const QWidget*>& kept)
{
    mirrorPlaces(parent, 0, parent->width(), kept);
}

void mirrorPlaces(QWidget* parent, int left, int right, const QList<const QWidget*>& kept)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || kept.contains(child))
            continue;
        // From 0 to 100, a child at 10, 30 wide, moves to 60.
        child->move(left + right - child->x() - child->width(), child->y());
        const QMetaObject* kind = child->metaObject();
        // Exact classes only: a QLabel, though a QFrame, is not entered.
        if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject)
            mirrorPlaces(child);
    }
}
