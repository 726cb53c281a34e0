// SPDX-License-Identifier: MIT
// Read with GLib's key files, which Qt has loaded already, and not through GIO's list of
// applications: that would load GIO at start for every bar that holds a program.
#include <glib.h>

#include "common/programicons.h"

#include "common/filenames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <memory>

namespace {

using KeyFile = std::unique_ptr<GKeyFile, decltype(&g_key_file_free)>;

QString entryText(GKeyFile* keys, const char* key)
{
    gchar* value = g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    const QString text = QString::fromUtf8(value).trimmed();
    g_free(value);
    return text;
}

// The first word of an Exec line, unquoted as the desktop does.
QString programOfExec(const QString& exec)
{
    gchar** words = nullptr;
    if (exec.isEmpty() || !g_shell_parse_argv(exec.toUtf8().constData(), nullptr, &words, nullptr))
        return {};
    const QString program = QFile::decodeName(words[0]);
    g_strfreev(words);
    return program;
}

struct Entry {
    QString program;
    QString icon;
};

// The program an application entry runs, with its icon; no program for an entry the desktop
// would not offer: hidden, not an application, or whose program (or TryExec) is not installed.
Entry readEntry(const QString& file)
{
    KeyFile keys(g_key_file_new(), &g_key_file_free);
    if (!g_key_file_load_from_file(keys.get(), QFile::encodeName(file).constData(), G_KEY_FILE_NONE, nullptr))
        return {};
    if (entryText(keys.get(), G_KEY_FILE_DESKTOP_KEY_TYPE) != QLatin1String(G_KEY_FILE_DESKTOP_TYPE_APPLICATION)
        || g_key_file_get_boolean(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_HIDDEN, nullptr))
        return {};
    const QString tryExec = entryText(keys.get(), G_KEY_FILE_DESKTOP_KEY_TRY_EXEC);
    if (!tryExec.isEmpty() && canonicalProgram(tryExec).isEmpty())
        return {};
    return {canonicalProgram(programOfExec(entryText(keys.get(), G_KEY_FILE_DESKTOP_KEY_EXEC))),
            entryText(keys.get(), G_KEY_FILE_DESKTOP_KEY_ICON)};
}

} // namespace

QString canonicalProgram(const QString& command)
{
    if (command.isEmpty())
        return {};
    const QString program = QDir::isAbsolutePath(command) ? command : QStandardPaths::findExecutable(command);
    return program.isEmpty() ? QString() : canonicalFileName(program);
}

QHash<QString, QString> iconsOfInstalledPrograms(const QStringList& dataFolders)
{
    QHash<QString, QString> icons;
    QSet<QString> seenIds;
    for (const QString& data : dataFolders) {
        const QDir applications(data + QLatin1String("/applications"));
        // No name filter: Qt would match it with a regular expression, loading PCRE2's code.
        QDirIterator entries(applications.path(), QDir::Files,
                             QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (entries.hasNext()) {
            const QString file = entries.next();
            if (!file.endsWith(QLatin1String(".desktop")))
                continue;
            // "kde/app.desktop" is the entry "kde-app.desktop".
            const QString id = applications.relativeFilePath(file).replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
            const Entry entry = readEntry(file);
            if (!entry.program.isEmpty() && !entry.icon.isEmpty() && !icons.contains(entry.program))
                icons.insert(entry.program, entry.icon);
        }
    }
    return icons;
}
