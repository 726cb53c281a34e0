// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Counts how often a file is opened, by anyone, as the kernel tells it (inotify on its folder):
// the real openings of the real file, whatever opens it.
class FileOpenings {
public:
    explicit FileOpenings(const QString& path);
    ~FileOpenings();
    FileOpenings(const FileOpenings&) = delete;
    FileOpenings& operator=(const FileOpenings&) = delete;

    // The openings since the start or the last reset.
    int count();
    void reset();

private:
    int fd_ = -1;
    QByteArray name_;
    int count_ = 0;
};
