// SPDX-License-Identifier: MIT
#include "commands/fixeddialog.h"

#include "common/mirroring.h"
#include "common/screenplace.h"

#include <utility>

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
}

void FixedDialog::showEvent(QShowEvent* event)
{
    if (isRightToLeft() && !std::exchange(mirrored_, true))
        mirrorPlaces(this);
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
