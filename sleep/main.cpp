// SPDX-License-Identifier: MIT
#include "application.h"
#include "commandline.h"
#include "firstpaint.h"
#include "sleepwindow.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> exitStatus = handleCommandLine(
            argc, argv, QT_TRANSLATE_NOOP("CommandLine", "Opens one chosen program, with parameters, after a delay in whole minutes.")))
        return *exitStatus;

    // A Wayland client cannot place its own window, and sleep hides by placing it: ask for
    // X11 (XWayland) unless the user chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    Application app(argc, argv);
    SleepWindow window;
    quitAfterFirstPaintWhenAsked(&window);
    window.showCentred();
    QApplication::exec();
    return 0;
}
