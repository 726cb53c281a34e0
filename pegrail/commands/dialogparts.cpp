// SPDX-License-Identifier: MIT
#include "dialogparts.h"

#include "screenplace.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace DialogParts {

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setPixmap(pixmap);
    return label;
}

QPushButton* okButton(QDialog* dialog, const char* name, const QRect& geometry)
{
    auto* button = new QPushButton(QCoreApplication::translate("DialogParts", "OK"), dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

void centreOnDesktop(QDialog* dialog)
{
    // Wherever the bar stands, even hidden at the screen's edge. The client area is centred,
    // never the frame: the frame is known only once the dialog has been shown, and centring it
    // would put the dialog elsewhere the second time.
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget() : dialog;
    dialog->setGeometry(QRect(centredOnDesktop(dialog->size(), owner->screen()), dialog->size()));
}

} // namespace DialogParts
