// SPDX-License-Identifier: MIT
#include "settingswatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

// Long enough for an editor's save to be over, short enough to feel immediate.
constexpr int SettleMilliseconds = 250;

} // namespace

SettingsWatcher::SettingsWatcher(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(path)
    , watcher_(new QFileSystemWatcher(this))
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SettingsWatcher::changed);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &SettingsWatcher::somethingChanged);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &SettingsWatcher::somethingChanged);
    watch();
}

void SettingsWatcher::watch()
{
    // The folder of the path, and the folder of the file a symbolic link leads to, where the
    // file is replaced.
    const QFileInfo file(path_);
    QStringList paths{file.absolutePath()};
    const QString target = file.canonicalFilePath();
    if (!target.isEmpty()) {
        const QString targetFolder = QFileInfo(target).absolutePath();
        if (!paths.contains(targetFolder))
            paths.append(targetFolder);
    }
    if (file.exists())
        paths.append(path_);
    for (const QString& path : paths)
        if (!watcher_->files().contains(path) && !watcher_->directories().contains(path))
            watcher_->addPath(path);
}

void SettingsWatcher::somethingChanged()
{
    // A replaced file is no longer watched; the new one is.
    watch();
    settle_.start();
}
