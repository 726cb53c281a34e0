// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <chrono>

// The advisory lock (flock) on the settings folder that every running copy takes for a write.
// Writers that find it taken wait in the system's queue and are woken as it is let go, rather
// than looking again now and then and missing their turn to one that looks at the right
// moment. The wait is bounded: a program that holds the lock for good must not freeze the bar.
// The wait is a blocking flock, ended by a timer that signals only the waiting thread.
class FolderLock {
public:
    FolderLock(const QByteArray& folder, std::chrono::milliseconds longestWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // The folder, open; -1 with errno set when it cannot be opened.
    int fd() const { return fd_; }
    // False when another holder kept the lock for the whole wait.
    bool locked() const { return locked_; }

private:
    void waitInTurn(std::chrono::milliseconds longestWait);
    void lookNowAndThen(std::chrono::milliseconds longestWait);

    int fd_;
    bool locked_ = false;
};
