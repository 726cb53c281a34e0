// SPDX-License-Identifier: MIT
#include "commands/dialogparts.h"

#include "common/textfit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace DialogParts {

// Makes child widgets that their Qt parent owns and that can be found by object name. The two
// fitting variants build on the plain label, which sizes itself to its text, and then adjust its
// place or face. Fitting happens once, so a later change of text or font is not refitted.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint place, Face face)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (face == Face::Bold) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    label->adjustSize();
    label->move(place);
    return label;
}

QLabel* labelAfter(QWidget* parent, const char* name, const QString& text, QPoint place, const QLabel* before)
{
    // The gap between a name and its value.
    constexpr int Gap = 6;
    // A name at x 88 that is 100 wide has its right at 187, so a value meant for 168 starts at
    // 194.
    place.setX(std::max(place.x(), before->geometry().right() + 1 + Gap));
    QLabel* value = label(parent, name, text, place);
    TextFit::endBefore(value, parent->width() - Gap);
    return value;
}

QLabel* labelWithin(QWidget* parent, const char* name, const QString& text, QPoint place, const QRect& room, Face face)
{
    QLabel* within = label(parent, name, text, place, face);
    // The limit shifts by the label's offset in the room, so only width counts: in a room from 10
    // to 110, a label at 30 may reach 130, a width of 100.
    TextFit::endBefore(within, room.right() + 1 + (within->x() - room.left()));
    // In that room a width of 90 moves the label to 20, while 60 leaves it at 30. The place must
    // not lie left of the room, since clamp needs ordered bounds.
    within->move(std::clamp(room.right() + 1 - within->width(), room.left(), place.x()), place.y());
    return within;
}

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

} // namespace DialogParts
