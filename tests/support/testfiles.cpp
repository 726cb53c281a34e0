// SPDX-License-Identifier: MIT
#include "support/testfiles.h"

#include "common/filenames.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Writes test files and reports trouble as a test failure. The public writers end in
// writeWithMode(), which makes the folder, writes the bytes and passes the first error to fail().
// The caller's source location is handed down all the way, so the failure names the test's line
// and not one in here. fail() only records the failure; the code after it still runs.
void fail(const QString& path, const QString& reason, const std::source_location& caller)
{
    QTest::qFail(qPrintable(QStringLiteral("cannot write %1: %2").arg(path, reason)), caller.file_name(),
                 int(caller.line()));
}

bool makeFolderOf(const QString& path, const std::source_location& caller)
{
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        return true;
    fail(path, QStringLiteral("its folder cannot be made"), caller);
    return false;
}

void writeWithMode(const QString& path, const QByteArray& content, mode_t mode, const std::source_location& caller)
{
    if (!makeFolderOf(path, caller))
        return;
    // The mode counts only when open() creates the file; one that exists keeps its old mode until
    // fchmod() below.
    const int fd = ::open(fileNameBytes(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        fail(path, QString::fromLocal8Bit(std::strerror(errno)), caller);
        return;
    }
    int error = 0;
    // write() may take only part: after 4 of 10 bytes the next round starts at offset 4 with 6
    // left. An interrupted call is tried again, and a write of zero bytes becomes EIO so that the
    // loop ends.
    for (qsizetype written = 0; written < content.size() && error == 0;) {
        const ssize_t done = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (done > 0)
            written += done;
        else if (done == 0 || errno != EINTR)
            error = done == 0 ? EIO : errno;
    }
    // open() leaves out what the umask takes away; a program must run all the same.
    if (error == 0 && ::fchmod(fd, mode) != 0)
        error = errno;
    // The descriptor is closed even after an error, but an earlier error is the one reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(error)), caller);
}

} // namespace

void writeFile(const QString& path, const QByteArray& content, std::source_location caller)
{
    writeWithMode(path, content, 0644, caller);
}

void writeExecutable(const QString& path, const QByteArray& content, std::source_location caller)
{
    writeWithMode(path, content, 0755, caller);
}

QString writePicture(const QString& path, QSize size, QColor colour, std::source_location caller)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a suffix Qt cannot write leaves no file behind.
    if (picture.save(&buffer, QFileInfo(path).suffix().toLatin1().constData()))
        writeWithMode(path, bytes, 0644, caller);
    else
        fail(path, QStringLiteral("no picture of that format"), caller);
    return path;
}

QByteArray shellQuoted(const QString& text)
{
    QByteArray quoted = fileNameBytes(text);
    // A single quote cannot stand inside single quotes, so each one closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}
