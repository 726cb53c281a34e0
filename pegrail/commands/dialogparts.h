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

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry);

// The default button "OK" with a hand cursor; it accepts the dialog.
QPushButton* okButton(QDialog* dialog, const char* name, const QRect& geometry);

} // namespace DialogParts
