// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// A control's hint, as text: a carriage return breaks the line when it shows, an ampersand
// shows as itself, and nothing in it is read as markup.
void setHint(QWidget* control, const QString& hint);
QString hintOf(const QWidget* control);
