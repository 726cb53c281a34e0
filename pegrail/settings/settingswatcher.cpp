// SPDX-License-Identifier: MIT
#include "settings/settingswatcher.h"

#include "common/filenames.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Long enough for an editor's save to be over, short enough to feel immediate.
constexpr int SettleMilliseconds = 250;

// A folder on the way: the next step coming (made, moved in) or going (deleted, moved out),
// and the folder itself going. A watch that ends (IN_IGNORED) is always told.
constexpr uint32_t WayEvents
    = IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t WayGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;
constexpr uint32_t FileEvents = IN_MODIFY | IN_CLOSE_WRITE;

QByteArray folderPart(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.first(slash);
}

QByteArray namePart(const QByteArray& path)
{
    return path.sliced(path.lastIndexOf('/') + 1);
}

bool isSymbolicLink(const QByteArray& path)
{
    struct stat info { };
    return ::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

SettingsWatcher::SettingsWatcher(const QString& path, QObject* parent)
    : QObject(parent)
    , path_(fileNameBytes(path))
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &SettingsWatcher::changed);
    // A path that is not absolute names no settings file that the bar reads.
    if (!path_.startsWith('/'))
        return;
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SettingsWatcher::readEvents);
    arm();
}

SettingsWatcher::~SettingsWatcher()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Lays the watches on what stands on the way to the file now, from the root down: each folder
// for the next step, the settings folder for the file's name, the file for writes. A step that
// is not there ends the way: the folder above it watches for it to come. Watches that no longer
// serve are taken away; a folder or file watched already keeps its watch (inotify gives the same
// one again), so the number of watches never grows.
void SettingsWatcher::arm()
{
    QList<FolderWatch> watches;
    const QList<QByteArray> steps = path_.split('/');
    QByteArray folder("/");
    bool reached = true;
    for (qsizetype i = 1; i < steps.size() && reached; ++i) {
        const QByteArray& step = steps.at(i);
        if (step.isEmpty())
            continue;
        // A folder that cannot be watched for another reason (no permission to read it) may
        // still lead on.
        if (!watchFolder(folder, step, watches) && (errno == ENOENT || errno == ENOTDIR))
            reached = false;
        folder = folder.endsWith('/') ? folder + step : folder + '/' + step;
    }
    int fileWatch = -1;
    if (reached) {
        fileWatch = inotify_add_watch(fd_, path_.constData(), FileEvents);
        // A write replaces the file a symbolic link leads to, in that file's own folder.
        char target[PATH_MAX];
        if (isSymbolicLink(path_) && ::realpath(path_.constData(), target))
            watchFolder(folderPart(target), namePart(target), watches);
    }

    const auto serves = [&](int wd) {
        return wd == fileWatch
            || std::any_of(watches.cbegin(), watches.cend(), [wd](const FolderWatch& watch) { return watch.wd == wd; });
    };
    for (const FolderWatch& old : std::as_const(folderWatches_)) {
        if (!serves(old.wd))
            inotify_rm_watch(fd_, old.wd);
    }
    if (fileWatch_ >= 0 && !serves(fileWatch_))
        inotify_rm_watch(fd_, fileWatch_);
    folderWatches_ = watches;
    fileWatch_ = fileWatch;
}

bool SettingsWatcher::watchFolder(const QByteArray& folder, const QByteArray& name, QList<FolderWatch>& watches) const
{
    const int wd = inotify_add_watch(fd_, folder.constData(), WayEvents);
    if (wd < 0)
        return false;
    watches.append(FolderWatch{wd, name});
    return true;
}

bool SettingsWatcher::isWrittenInPlace(const inotify_event& event) const
{
    return fileWatch_ >= 0 && event.wd == fileWatch_ && (event.mask & FileEvents) != 0;
}

// Whether the event changes what stands on the way to the file: a watched folder gone, or its
// next step made, moved or deleted. Other names in those folders (a file saved in the home
// folder, an editor's backup beside the settings file) do not count; nor do watches taken
// away, whose last event may still be on its way.
bool SettingsWatcher::movesTheWay(const inotify_event& event) const
{
    if (event.mask & IN_Q_OVERFLOW)
        return true; // events were lost: look again
    const QByteArray name(event.name, event.len > 0 ? qsizetype(::strnlen(event.name, event.len)) : 0);
    return std::any_of(folderWatches_.cbegin(), folderWatches_.cend(), [&](const FolderWatch& watch) {
        return watch.wd == event.wd && ((event.mask & WayGone) != 0 || (!name.isEmpty() && name == watch.name));
    });
}

void SettingsWatcher::readEvents()
{
    alignas(inotify_event) char buffer[8192];
    bool wayMoved = false;
    bool written = false;
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
            wayMoved = wayMoved || movesTheWay(event);
            written = written || isWrittenInPlace(event);
            at += ssize_t(sizeof(inotify_event) + event.len);
        }
    }
    if (wayMoved)
        arm();
    if (wayMoved || written)
        settle_.start();
}
