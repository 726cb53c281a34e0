// SPDX-License-Identifier: MIT
#include "application.h"
#include "translations.h"

#include "messages.h"
#include "pathparts.h"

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

bool runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        showCurrentError();
    }
    return false;
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    applicationTitle();
    installTranslations();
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
