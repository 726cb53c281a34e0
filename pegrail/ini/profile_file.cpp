// SPDX-License-Identifier: MIT
// The file part of the INI engine: reading the settings file (regular files at an absolute path
// only, never blocking on a pipe or a device; UTF-16 text refused), and replacing it atomically
// under the folder's lock (folderlock.h).
//
// A write makes a temporary file in the same folder, syncs it, renames it over the file and
// syncs the folder; the file's permissions, owner and group are kept (root's write leaves another
// user's file theirs), a symbolic link is followed to its target, and a hard link is broken.
// Under the lock, temporary files left by killed writes (".<name>.~pegrail-write-XXXXXX", as no
// person names a file) are removed, and no other file. The reason of a WriteError names a
// read-only file system as such, a folder moved or deleted while the bar runs by its path, and
// for HomelessSettingsPath that HOME is not set.
#include "ini/profile.h"

#include "common/filenames.h"
#include "common/visibletext.h"
#include "ini/folderlock.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Profile {
namespace {

// What reading a file found. A missing file is no failure: it reads as empty.
struct Loaded {
    QByteArray content;
    bool exists = false;
    QString failure; // why the file cannot be used, empty when it can
    bool tooLarge = false;
};

QString systemReason(int error)
{
    // The system's own words would call it a "Read-only file system" in one message and, beside
    // it, the file "read-only": a file that could be made writable.
    if (error == EROFS)
        return QCoreApplication::translate("Profile", "the file system is read-only");
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder was there when the bar chose it: now moved away or deleted.
QString goneFolderReason(const QByteArray& folder)
{
    return QCoreApplication::translate("Profile", "the folder \"%1\" is gone; it was moved or deleted")
        .arg(Messages::quoted(fileNameText(folder)));
}

QString typeReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("Profile", "it is a folder");
    return QCoreApplication::translate("Profile", "it is not a regular file");
}

QString utf16Reason()
{
    return QCoreApplication::translate("Profile", "it is saved as UTF-16 text; save it as UTF-8 to use it");
}

// A relative path would name a file under whatever folder the program was started in. One that
// starts with "~/" stands for a home folder that was not known, which is the cause to name.
QString relativeReason(const QByteArray& name)
{
    if (name.startsWith("~/"))
        return QCoreApplication::translate("Profile",
                                           "it is not an absolute path, as no home folder is known: HOME is not "
                                           "set (or not to an absolute path), and the user's account names none");
    return QCoreApplication::translate("Profile", "it is not an absolute path");
}

QString tooLargeReason(qint64 size)
{
    const QLocale locale;
    return QCoreApplication::translate("Profile", "it is %1, more than a settings file can be (%2 at most)")
        .arg(locale.formattedDataSize(size), locale.formattedDataSize(MaxFileSize, 0));
}

[[noreturn]] void fail(const QString& path, const QString& why)
{
    throw WriteError(QCoreApplication::translate("Profile", "Cannot write the settings file \"%1\": %2")
                         .arg(Messages::quoted(path), why));
}

// Opens a file for reading when it is a regular file at an absolute path. Never blocks: a pipe
// without a writer would hold the open, a device would be read without end. Returns -1 with
// errno set, or with errno 0 and notRegular set to the reason.
int openRegular(const QByteArray& name, QString& notRegular)
{
    if (!name.startsWith('/')) {
        notRegular = relativeReason(name);
        errno = 0;
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info { };
    if (::fstat(fd, &info) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        notRegular = typeReason(info.st_mode);
        errno = 0;
        return -1;
    }
    return fd;
}

Loaded load(const QByteArray& name)
{
    Loaded loaded;
    QString notRegular;
    const int fd = openRegular(name, notRegular);
    if (fd < 0) {
        if (!notRegular.isEmpty()) {
            loaded.exists = true;
            loaded.failure = notRegular;
        } else if (errno != ENOENT) {
            loaded.exists = true;
            loaded.failure = systemReason(errno);
        }
        return loaded;
    }
    loaded.exists = true;
    struct stat info { };
    ::fstat(fd, &info);
    if (info.st_size > MaxFileSize) {
        ::close(fd);
        loaded.failure = tooLargeReason(info.st_size);
        loaded.tooLarge = true;
        return loaded;
    }
    QByteArray& content = loaded.content;
    content.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    for (;;) {
        if (done == content.size())
            content.resize(content.size() + 4096);
        const ssize_t got = ::read(fd, content.data() + done, size_t(content.size() - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            loaded.failure = systemReason(errno);
            break;
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    content.truncate(done);
    if (loaded.failure.isEmpty() && isUtf16(content))
        loaded.failure = utf16Reason();
    return loaded;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t put = ::write(fd, data, size_t(left));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += put;
        left -= put;
    }
    return true;
}

QByteArray folderPart(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.first(slash);
}

// The file that a write replaces: through symbolic links, their final target.
QByteArray replacedFile(QByteArray name)
{
    for (int hops = 0; hops < 40; ++hops) {
        char target[4096];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length < 0 || size_t(length) >= sizeof target)
            return name;
        QByteArray next(target, length);
        if (!next.startsWith('/'))
            next = folderPart(name) + '/' + next;
        name = next;
    }
    return name;
}

// The temporary files of a write are ".<name>.~pegrail-write-XXXXXX" beside the file (six
// letters or digits that mkostemp picks): a name no person gives a file, so that removing
// what killed writes left never takes a file of the user's, such as ".pegrail.INI.backup".
QByteArray temporaryPrefix(const QByteArray& fileName)
{
    return '.' + fileName + ".~pegrail-write-";
}

bool isTemporaryOf(const char* entry, const QByteArray& prefix)
{
    const size_t length = std::strlen(entry);
    if (length != size_t(prefix.size()) + 6 || std::strncmp(entry, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    for (size_t i = size_t(prefix.size()); i < length; ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes what killed writes left behind. Runs under the folder lock, so no other copy is
// writing one of these files now.
void removeStaleTemporaries(int folderFd, const QByteArray& prefix)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* folder = ::fdopendir(listFd);
    if (!folder) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryOf(entry->d_name, prefix))
            continue;
        struct stat info { };
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

// Gives the replacement (fd) the owner and group of the file it replaces, so that root's write
// leaves another user's file theirs. Only root may give a file away; any user may give it a
// group of their own (a shared folder's). What a user cannot keep becomes theirs, as the
// replacement of a file does. False, with errno set, when root cannot.
bool keepOwnerAndGroup(int fd, const struct stat& replaced)
{
    struct stat made { };
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_uid == replaced.st_uid && made.st_gid == replaced.st_gid)
        return true;
    if (::geteuid() == 0)
        return ::fchown(fd, replaced.st_uid, replaced.st_gid) == 0;
    if (made.st_gid != replaced.st_gid && ::fchown(fd, uid_t(-1), replaced.st_gid) != 0) {
        // Not a group of this user's: the replacement keeps the user's own.
    }
    return true;
}

// Why the file may not be written, or the empty text: a read-only file system, no write
// permission for anyone (as root too, who may write anything, a file made read-only is left
// alone), or none for this user.
QString whyReadOnly(const QByteArray& name)
{
    struct stat info { };
    if (::stat(name.constData(), &info) != 0)
        return {};
    const bool mayWrite = ::access(name.constData(), W_OK) == 0;
    if (!mayWrite && errno == EROFS)
        return systemReason(EROFS);
    if (!mayWrite || (info.st_mode & 0222) == 0)
        return QCoreApplication::translate("Profile", "the file is read-only");
    return {};
}

} // namespace

QByteArray read(const QString& path, QByteArrayView section, QByteArrayView key, int capacity)
{
    // Reads are the hot path (every click, drop and listing): a settings file fits one read
    // into a buffer on the stack, so a read costs open, fstat, read and close.
    const QByteArray name = fileNameBytes(path);
    QString notRegular;
    const int fd = openRegular(name, notRegular);
    if (fd < 0)
        return {};
    char buffer[16384];
    ssize_t got;
    do {
        got = ::read(fd, buffer, sizeof buffer);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got < 0)
        return {};
    if (size_t(got) < sizeof buffer)
        return valueIn(QByteArrayView(buffer, got), section, key, capacity);
    const Loaded loaded = load(name);
    if (!loaded.failure.isEmpty())
        return {};
    return valueIn(loaded.content, section, key, capacity);
}

QString problemWith(const QString& path)
{
    return load(fileNameBytes(path)).failure;
}

Reading readWhole(const QString& path)
{
    Loaded loaded = load(fileNameBytes(path));
    if (!loaded.failure.isEmpty())
        return {{}, loaded.failure, loaded.tooLarge};
    return {std::move(loaded.content), {}, false};
}

QString readProblemMessage(const QString& path, const QString& problem)
{
    return QCoreApplication::translate("Profile", "Cannot read the settings file \"%1\": %2")
        .arg(Messages::quoted(path), problem);
}

QByteArray write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    if (value.contains('\n'))
        fail(path,
             QCoreApplication::translate("Profile", "the value of %1 in [%2] holds a line break")
                 .arg(Messages::quoted(fileNameText(key)), Messages::quoted(fileNameText(section))));
    return update(path, [&](QByteArrayView content, bool) { return withValue(content, section, key, value); });
}

namespace {

Stamp stampFrom(const struct stat& info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

} // namespace

Stamp stampOf(const QString& path)
{
    struct stat info { };
    if (::stat(fileNameBytes(path).constData(), &info) != 0)
        return {};
    return stampFrom(info);
}

QByteArray update(const QString& path, const Change& change, const QByteArray* known, Stamp* written)
{
    if (!fileNameBytes(path).startsWith('/'))
        fail(path, relativeReason(fileNameBytes(path)));
    const QByteArray target = replacedFile(fileNameBytes(path));
    const QByteArray folder = folderPart(target);
    const QByteArray fileName = target.sliced(target.lastIndexOf('/') + 1);

    // A change that changes nothing needs no lock: it returns at once and says nothing, even
    // while another program holds the lock (a bar closing where it was saved).
    // What the caller just read shows whether the change alters anything; only when it does
    // not is the file read to make sure.
    if (!known || change(*known, true) == *known) {
        const Loaded unlocked = load(target);
        if (unlocked.failure.isEmpty() && unlocked.exists && change(unlocked.content, true) == unlocked.content)
            return unlocked.content;
    }

    FolderLock lock(folder, std::chrono::milliseconds(LockWaitMilliseconds));
    if (lock.fd() < 0)
        fail(path, errno == ENOENT ? goneFolderReason(folder) : systemReason(errno));
    if (!lock.locked())
        fail(path, QCoreApplication::translate("Profile", "another program holds the settings file; try again later"));
    const QByteArray prefix = temporaryPrefix(fileName);
    removeStaleTemporaries(lock.fd(), prefix);

    // Read again under the lock: another copy may have written since.
    const Loaded loaded = load(target);
    if (!loaded.failure.isEmpty())
        fail(path, loaded.failure);
    const QByteArray changed = change(loaded.content, loaded.exists);
    if (loaded.exists && changed == loaded.content)
        return changed;
    if (loaded.exists)
        if (const QString readOnly = whyReadOnly(target); !readOnly.isEmpty())
            fail(path, readOnly);

    mode_t mode = 0644;
    struct stat info { };
    const bool replacing = loaded.exists && ::stat(target.constData(), &info) == 0;
    if (replacing)
        mode = info.st_mode & 07777;

    QByteArray temporary = folder + '/' + prefix + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(path, systemReason(errno));
    // The owner first: a change of owner clears the set-ID bits that the mode then restores.
    const bool done = writeAll(fd, changed) && (!replacing || keepOwnerAndGroup(fd, info)) && ::fchmod(fd, mode) == 0
        && ::fsync(fd) == 0;
    const int writeErrno = errno;
    struct stat made { };
    const bool stamped = done && ::fstat(fd, &made) == 0;
    if (::close(fd) != 0 || !done) {
        const int saved = done ? errno : writeErrno;
        ::unlink(temporary.constData());
        fail(path, systemReason(saved));
    }
    // Only a regular file (or nothing) is ever replaced: what stands there now is looked at
    // again just before the rename.
    struct stat present { };
    if (::lstat(target.constData(), &present) == 0 && !S_ISREG(present.st_mode)) {
        ::unlink(temporary.constData());
        fail(path, typeReason(present.st_mode));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int saved = errno;
        ::unlink(temporary.constData());
        fail(path, systemReason(saved));
    }
    // The rename is durable once the folder is.
    ::fsync(lock.fd());
    if (written && stamped)
        *written = stampFrom(made);
    return changed;
}

} // namespace Profile
