// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The options that every Qt program takes, which QApplication takes out of the command line
// itself: those of QGuiApplication (-platform, -reverse, ...), of QApplication (-style, ...) and
// of the X11 platform (-display, -geometry, ...), with one dash or two.
struct QtOptions {
    QStringList rest; // the command line without them, the program's name first
    std::optional<QString> platform; // -platform's value, when given
    std::optional<QString> display; // -display's value, when given
    QString withoutValue; // an option that takes a value but ends the line, as given
};

// Sorts Qt's own options out of arguments (the program's name first), as Qt reads them: an
// option that takes a value takes the next argument, whatever it is; -style, -stylesheet and
// -qmljsdebugger take it after "=" as well.
QtOptions takeQtOptions(const QStringList& arguments);
