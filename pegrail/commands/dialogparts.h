// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// The controls the bar's fixed dialogs are made of: labels, pictures and the default "OK" button.
namespace DialogParts {

enum class Face { Plain, Bold };

// A label of the text at the place, as large as the text in the label's face.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint place, Face face = Face::Plain);

// A label of the text at the place, or further right where it would run into the label before it;
// where it would then reach past its parent, its face is made smaller until it ends inside.
QLabel* labelAfter(QWidget* parent, const char* name, const QString& text, QPoint place, const QLabel* before);

// A label of the text at the place, moved left where it would reach past the room, as far as the
// room's left; its face made smaller where it is wider than the room even so.
QLabel* labelWithin(QWidget* parent, const char* name, const QString& text, QPoint place, const QRect& room,
                    Face face = Face::Plain);

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry);

// The default button "OK" with a hand cursor; it accepts the dialog.
QPushButton* okButton(QDialog* dialog, const char* name, const QRect& geometry);

} // namespace DialogParts
