// SPDX-License-Identifier: MIT
// sleep's start, as the bar's: the command line, the application object, and the window, shown
// centred on the desktop.
#include "common/application.h"
#include "common/commandline.h"
#include "common/firstpaint.h"
#include "sleep/sleepwindow.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> exitStatus = handleCommandLine(
            argc, argv,
            QT_TRANSLATE_NOOP("CommandLine",
                              "Opens one chosen program, with parameters, after a delay in whole minutes.")))
        return *exitStatus;

    Application app(argc, argv);
    SleepWindow window;
    quitAfterFirstPaintWhenAsked(&window);
    window.showCentred();
    QApplication::exec();
    return 0;
}
