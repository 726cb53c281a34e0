// SPDX-License-Identifier: MIT
#include "common/application.h"
#include "common/translations.h"

#include "common/focuslinks.h"
#include "common/freedmemory.h"
#include "common/messages.h"
#include "common/pathparts.h"
#include "common/standardiconmemo.h"

#include <QFileInfo>

#include <exception>

namespace {
QString& storedTitle()
{
    static QString title;
    return title;
}
} // namespace

QString applicationTitleFor(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    const QString base = name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    if (base.isEmpty())
        return base;
    return base.left(1) + base.mid(1).toLower();
}

QString applicationTitle()
{
    QString& title = storedTitle();
    if (title.isEmpty())
        title = applicationTitleFor(ownProgramPath());
    return title;
}

void setApplicationTitle(const QString& title)
{
    storedTitle() = title;
}

namespace {

// Shows the exception being handled in the error box.
void showCurrentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Messages::showError(QString::fromUtf8(error.what()));
    } catch (...) {
        Messages::showError(QCoreApplication::translate("Application", "An unexpected error occurred"));
    }
}

} // namespace

namespace {

HandlerFrame handlerFrame = nullptr;

} // namespace

void setHandlerFrame(HandlerFrame frame)
{
    handlerFrame = frame;
}

bool runGuarded(const std::function<void()>& handler)
{
    try {
        if (handlerFrame)
            handlerFrame(handler);
        else
            handler();
        return true;
    } catch (...) {
        showCurrentError();
    }
    return false;
}

namespace {

bool x11Asked = false;

// A Wayland client cannot place its own window, and both programs place theirs: on a Wayland
// session they ask Qt for X11 (XWayland), unless the user chose a platform.
int& askingForX11OnWayland(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        x11Asked = true;
    }
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(askingForX11OnWayland(argc), argv)
{
    // The request was for this program alone: the programs it starts run where the session
    // puts them.
    if (x11Asked)
        qunsetenv("QT_QPA_PLATFORM");
    // A startup token is for this program's own first window, once, and Qt has taken it by
    // now: the programs it starts must not present it again.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    applicationTitle();
    installTranslations();
    installEventFilter(new FreedMemoryRelease(this));
    installEventFilter(new FocusLinks(this));
    StandardIconMemo::install();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentError();
    }
    return false;
}
