// SPDX-License-Identifier: MIT
#include "settingswatcher.h"

#include "filenames.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Long enough for an editor's save to be over, short enough to feel immediate.
constexpr int SettleMilliseconds = 250;

} // namespace

SettingsWatcher::SettingsWatcher(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(path)
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SettingsWatcher::changed);
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SettingsWatcher::somethingChanged);
    // The folder of the path, and the folder of the file a symbolic link leads to, where the
    // file is replaced; and the file itself, written in place.
    const QFileInfo file(path_);
    inotify_add_watch(fd_, fileNameBytes(file.absolutePath()).constData(),
                      IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM);
    const QString target = file.canonicalFilePath();
    if (!target.isEmpty() && QFileInfo(target).absolutePath() != file.absolutePath())
        inotify_add_watch(fd_, fileNameBytes(QFileInfo(target).absolutePath()).constData(),
                          IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM);
    watchFile();
}

SettingsWatcher::~SettingsWatcher()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void SettingsWatcher::watchFile()
{
    // A replaced file is a new one: its watch goes with the old one.
    inotify_add_watch(fd_, fileNameBytes(path_).constData(), IN_MODIFY | IN_CLOSE_WRITE);
}

void SettingsWatcher::somethingChanged()
{
    char events[4096];
    while (::read(fd_, events, sizeof events) > 0) {
    }
    watchFile();
    settle_.start();
}
