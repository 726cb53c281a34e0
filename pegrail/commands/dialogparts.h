// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRect>

class QLabel;
class QPushButton;

// What the bar's fixed dialogs have in common: a title bar with a close box only, pictures,
// the default "OK" button, and their place in the middle of the desktop.
namespace DialogParts {

inline constexpr Qt::WindowFlags FixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry);

// The default button "OK" with a hand cursor; it accepts the dialog.
QPushButton* okButton(QDialog* dialog, const char* name, const QRect& geometry);

// Centres the dialog on the desktop of the screen its owner stands on.
void centreOnDesktop(QDialog* dialog);

} // namespace DialogParts
