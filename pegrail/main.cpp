// SPDX-License-Identifier: MIT
// The bar's start: the command line, the application object (asking for X11 on a Wayland
// session, since the bar places itself), and the settings path, chosen once for the run. A bar
// already running on that settings file is asked to come back and this start ends; otherwise the
// bar is made with it, shown, and run.
#include "bar/bar.h"
#include "common/application.h"
#include "common/commandline.h"
#include "common/fileicon.h"
#include "common/firstpaint.h"
#include "common/nativewayland.h"
#include "common/pathparts.h"
#include "settings/settingslocation.h"
#include "start/singlebar.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    if (const std::optional<int> exitStatus = handleCommandLine(
            argc, argv,
            QT_TRANSLATE_NOOP("CommandLine",
                              "A launcher bar: ten buttons that each open up to six programs or documents.")))
        return *exitStatus;

    Application app(argc, argv);
    // One settings path for the whole run: every read, write and "Edit" uses it.
    const QString settingsPath = chooseSettingsPath(ownProgramPath());
    // A bar that runs on the same settings file already comes back instead of a second one.
    SingleBar single(settingsPath, startupActivationToken());
    if (single.handedOver())
        return 0;

    QGuiApplication::setQuitOnLastWindowClosed(true);
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pegrail"));
    setUpIconThemes();
    int result = 0;
    runGuarded([&] {
        Bar bar(settingsPath, ownProgramPath());
        QObject::connect(&single, &SingleBar::recallRequested, &bar, [&bar](const QByteArray& token) {
            NativeWayland::keepActivationToken(token);
            bar.recall();
        });
        quitAfterFirstPaintWhenAsked(&bar);
        bar.showBar();
        result = QApplication::exec();
    });
    return result;
}
