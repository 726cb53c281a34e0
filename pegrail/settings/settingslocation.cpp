// SPDX-License-Identifier: MIT
#include "settings/settingslocation.h"

#include "common/filenames.h"
#include "common/pathparts.h"
#include "settings/settings.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names reach the system as their bytes (fileNameBytes): Qt's own conversion turns a byte that
// is not UTF-8 into one that names no file.
bool fileExists(const QString& path)
{
    struct stat info { };
    return ::stat(fileNameBytes(path).constData(), &info) == 0;
}

// Makes every missing folder of path, each private to the user as configuration folders are.
// Failures are left to the first write, which reports them with the file's name.
void makeFolders(const QString& path)
{
    for (qsizetype from = 1;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), from);
        ::mkdir(fileNameBytes(slash == -1 ? path : path.left(slash)).constData(), 0700);
        if (slash == -1)
            return;
        from = slash + 1;
    }
}

bool isAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

// The user's home folder as the base directory rules' implementations find it: $HOME, else the
// password database's. A relative or empty one is none: it would name a folder under whatever
// folder the bar was started in.
QString homeFolder(const SettingsPlaces& places)
{
    if (isAbsolute(places.home))
        return places.home;
    const QString account = places.accountHome ? places.accountHome() : QString();
    return isAbsolute(account) ? account : QString();
}

} // namespace

SettingsPlaces SettingsPlaces::ofThisUser()
{
    SettingsPlaces places;
    places.configHome = fileNameText(qgetenv("XDG_CONFIG_HOME"));
    places.home = fileNameText(qgetenv("HOME"));
    places.accountHome = [] {
        const passwd* user = ::getpwuid(::getuid());
        return user ? fileNameText(user->pw_dir) : QString();
    };
    places.folderWritable = userMayWriteFolder;
    return places;
}

bool userMayWriteFolder(const QString& folder)
{
    return !folder.isEmpty() && ::access(fileNameBytes(folder).constData(), W_OK | X_OK) == 0;
}

// Root may write the install prefix, and a file left there would then serve every user: an
// installed copy never keeps its settings beside itself.
bool isInstalledCopy(const QString& programPath)
{
    const QByteArray marker = fileNameBytes(folderOf(programPath) + QLatin1String(InstalledCopyMarker));
    struct stat status { };
    return ::stat(marker.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QString chooseSettingsPath(const QString& programPath, const SettingsPlaces& places)
{
    const QString beside = settingsPathFor(programPath);
    if (!isInstalledCopy(programPath) && (fileExists(beside) || places.folderWritable(folderOf(programPath))))
        return beside;

    // The base directory rules: a relative or empty $XDG_CONFIG_HOME is ignored.
    QString config = places.configHome;
    if (!isAbsolute(config)) {
        const QString home = homeFolder(places);
        if (home.isEmpty())
            return QLatin1String(HomelessSettingsPath);
        config = home + QStringLiteral("/.config");
    }
    const QString folder = config + QStringLiteral("/pegrail");
    makeFolders(folder);
    return folder + QStringLiteral("/pegrail.INI");
}
