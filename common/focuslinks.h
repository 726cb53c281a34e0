// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Cuts the link from a window to the application that Qt makes while the window has the
// keyboard focus, when the window's native part is destroyed with the focus still in it: a menu
// closing does so. Qt forgets the focus then without cutting the link, and makes a new one at the
// next opening, so a menu opened again and again would gather a link for every opening.
// Application installs it.
class FocusLinks : public QObject {
public:
    using QObject::QObject;

    // Watches the application's events: install it on the application object.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
