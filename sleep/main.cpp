// SPDX-License-Identifier: MIT
#include "application.h"
#include "sleepwindow.h"

int main(int argc, char** argv)
{
    // A Wayland client cannot place its own window, and sleep hides by placing it: ask for
    // X11 (XWayland) unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    Application app(argc, argv);
    SleepWindow window;
    window.showCentred();
    QApplication::exec();
    return 0;
}
