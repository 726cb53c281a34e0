// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The application object of both programs, the guard that every event handler runs in, and the
// application title.

// The application title: the program file's name up to its first full stop, every letter after
// the first in lower case ("pegrail", "sleep"). Message boxes without a caption of their own
// carry it.
QString applicationTitle();
void setApplicationTitle(const QString& title);
QString applicationTitleFor(const QString& programPath);

// Runs one event handler (or one step of one). An exception that leaves it is shown in the
// error box and swallowed, so the program goes on. Returns false when the handler failed.
bool runGuarded(const std::function<void()>& handler);

// What every handler that runGuarded runs is run in, inside the guard; by default nothing. The
// bar runs each one as one event of its settings file there.
using HandlerFrame = void (*)(const std::function<void()>& handler);
void setHandlerFrame(HandlerFrame frame);

// The activation token that the desktop gave this start of the program (XDG_ACTIVATION_TOKEN),
// taken out of the environment that the programs it starts inherit; empty when none was given.
QByteArray startupActivationToken();

// The application object of both programs. Every event passes through notify(), which is the
// one place where an error that escapes an event handler is shown to the user. On a Wayland
// session it runs on Wayland where the compositor offers the layer shell (NativeWayland), on X11
// (XWayland) otherwise, unless the user chose a platform; the programs it starts are not told so. It installs the
// translations, the FreedMemoryRelease and the FocusLinks, and makes the StandardIconMemo the application's style.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
