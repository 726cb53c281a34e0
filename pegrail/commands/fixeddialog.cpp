// SPDX-License-Identifier: MIT
#include "commands/fixeddialog.h"

#include "common/screenplace.h"

#include <QFrame>

#include <utility>

namespace {

// Qt mirrors what a layout places; these dialogs place their controls by hand. Panels are
// mirrored within; a control with parts of its own (a text area's scroll bars) places them itself.
void mirror(QWidget* parent)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        child->move(parent->width() - child->x() - child->width(), child->y());
        const QMetaObject* kind = child->metaObject();
        if (kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject)
            mirror(child);
    }
}

} // namespace

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
}

void FixedDialog::showEvent(QShowEvent* event)
{
    if (isRightToLeft() && !std::exchange(mirrored_, true))
        mirror(this);
    centreOnDesktop();
    QDialog::showEvent(event);
    if (firstFocus_)
        firstFocus_->setFocus();
}

void FixedDialog::centreOnDesktop()
{
    // Wherever the bar stands, even hidden at the screen's edge. The client area is centred,
    // never the frame: the frame is known only once the dialog has been shown, and centring it
    // would put the dialog elsewhere the second time.
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    setGeometry(QRect(centredOnDesktop(size(), owner->screen()), size()));
}
