// SPDX-License-Identifier: MIT
#include "common/application.h"
#include "common/translations.h"

#include "common/focuslinks.h"
#include "common/freedmemory.h"
#include "common/messages.h"
#include "common/nativewayland.h"
#include "common/pathparts.h"
#include "common/standardiconmemo.h"

#include <QFileInfo>

#include <QList>

#include <exception>
#include <utility>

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

// What each program asked of Qt through its environment, taken back once Qt has started.
QList<const char*>& askedOfQt()
{
    static QList<const char*> names;
    return names;
}

void askOfQt(const char* name, const QByteArray& value)
{
    qputenv(name, value);
    askedOfQt().append(name);
}

QByteArray& startupToken()
{
    static QByteArray token;
    return token;
}

// A Wayland client places its windows only as layer surfaces, and both programs place theirs: on
// a Wayland session they run on Wayland where the compositor offers the layer shell, on X11
// (XWayland) otherwise, unless the user chose a platform.
int& choosingPlatform(int& argc)
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return argc;
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if ((chosen.isEmpty() || chosen.startsWith("wayland")) && NativeWayland::layerShellOffered()) {
        // X11 still, where Qt's Wayland platform is not installed.
        if (chosen.isEmpty())
            askOfQt("QT_QPA_PLATFORM", "wayland;xcb");
        // Qt reckons every top-level window at its screen's corner unless told otherwise; a layer
        // surface stands where its place says.
        if (!qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_FIXED_POSITIONS"))
            askOfQt("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1");
    } else if (chosen.isEmpty()) {
        askOfQt("QT_QPA_PLATFORM", "xcb");
    }
    return argc;
}

} // namespace

QByteArray startupActivationToken()
{
    return startupToken();
}

Application::Application(int& argc, char** argv)
    : QApplication(choosingPlatform(argc), argv)
{
    // The requests were for this program alone: the programs it starts run where the session
    // puts them.
    for (const char* name : std::as_const(askedOfQt()))
        qunsetenv(name);
    askedOfQt().clear();
    // A startup token is for this program's own first window, once: the programs it starts must
    // not present it again. A second start of the bar hands it to the running one.
    startupToken() = qgetenv("XDG_ACTIVATION_TOKEN");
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
