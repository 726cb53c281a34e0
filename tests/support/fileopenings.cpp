// SPDX-License-Identifier: MIT
#include "support/fileopenings.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

// Watches the file's folder through inotify and keeps the open events that carry the file's own
// name. Events wait in the kernel until count() drains them into a running total.
FileOpenings::FileOpenings(const QString& path)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    , name_(QFile::encodeName(QFileInfo(path).fileName()))
{
    if (fd_ >= 0)
        ::inotify_add_watch(fd_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_OPEN);
}

FileOpenings::~FileOpenings()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int FileOpenings::count()
{
    // Holds one event with the longest possible name, so a read has room for at least the next
    // event.
    alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name_ == event->name)
                ++count_;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return count_;
}

void FileOpenings::reset()
{
    // Drains what is still queued, or the next count() would include openings from before the
    // reset.
    count();
    count_ = 0;
}
