// SPDX-License-Identifier: MIT
#include "application.h"
#include "fileicon.h"
#include "firstpaint.h"
#include "bar.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // A Wayland client cannot place its own window, and the bar must: ask for X11 (XWayland)
    // unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    Application app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pegrail"));
    setUpIconThemes();
    int result = 0;
    runGuarded([&] {
        Bar bar;
        quitAfterFirstPaintWhenAsked(&bar);
        bar.showBar();
        result = QApplication::exec();
    });
    return result;
}
