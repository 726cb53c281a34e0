/*
 * Reads and changes single values in a text file of "[section]" lines and "key=value" entries,
 * leaving the other bytes as they are. Both directions rest on one scan, locate, which yields byte
 * offsets: valueIn cuts the value out there and withValue splices a new one in. A change goes
 * through update, which holds a lock on the folder while it reads the file, applies the change,
 * fills a temporary file and renames it over the old one. Reads take no lock, because the rename
 * shows them either the old file or the whole new one. Failed reads give an empty value, failed
 * writes throw WriteError.
 */
#include "profile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Profile {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only moves the ends of the view, so the result still points into the caller's bytes.
QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Names match without regard to blanks around them or to the case of A to Z: " bar" equals "BAR".
// Other bytes, such as those of UTF-8 letters, must be identical, whatever the locale.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// One line of the file: its text runs from begin to contentEnd; its line end ("\n", or "\r\n")
// runs from contentEnd to end. The last line may have no line end.
struct Line {
    qsizetype begin = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

// Where a section and a key stand in a file.
struct Location {
    bool sectionFound = false;
    qsizetype insertAt = 0; // just after the last non-blank line of the section
    bool keyFound = false;
    // Meaningful only when keyFound is set, like the two fields below. The value points into the
    // scanned content and must not outlive it.
    Line keyLine;
    qsizetype keyNameEnd = 0; // end of the key's name as spelled in the file
    QByteArrayView value;     // the key's raw value, blanks trimmed
};

// The name of a section line ("[NAME]"), or a null view for any other line.
QByteArrayView sectionNameOf(QByteArrayView text)
{
    // Most lines are entries: look at their first character before anything else.
    qsizetype first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    if (first == text.size() || text[first] != '[')
        return {};
    // "[ Bar ] x" gives "Bar". The closing bracket may be missing: "[Bar" gives "Bar" too.
    QByteArrayView name = trimmed(text.sliced(first + 1));
    const qsizetype close = name.indexOf(']');
    if (close >= 0)
        name = name.first(close);
    name = trimmed(name);
    // "[]" is a section line with an empty name. It must not come back as a null view, or locate
    // would take it for an entry and run on into the next section.
    return name.isNull() ? QByteArrayView("", 0) : name;
}

// Finds the first section of that name and the first matching key in it. For "[A]\nx=1\n\n[B]\n"
// and a key y in A, insertAt goes from 4 to 8 and stays there over the blank line, so a new entry
// lands right under x=1.
Location locate(QByteArrayView content, QByteArrayView section, QByteArrayView key)
{
    Location found;
    bool inSection = false;
    const char* data = content.data();
    qsizetype pos = 0;
    const qsizetype size = content.size();
    while (pos < size) {
        Line line;
        line.begin = pos;
        const void* nl = std::memchr(data + pos, '\n', size_t(size - pos));
        if (nl) {
            line.end = static_cast<const char*>(nl) - data + 1;
            line.contentEnd = line.end - 1;
            // The "\r" belongs to the line end, not to the value. "a=1\r\n" at offset 10 gives
            // begin 10, contentEnd 13 and end 15.
            if (line.contentEnd > line.begin && data[line.contentEnd - 1] == '\r')
                --line.contentEnd;
        } else {
            line.end = line.contentEnd = size;
        }
        pos = line.end;
        const QByteArrayView text(data + line.begin, line.contentEnd - line.begin);

        const QByteArrayView name = sectionNameOf(text);
        if (!name.isNull()) {
            if (inSection)
                break; // only the first section of a name counts
            if (sameName(name, section)) {
                found.sectionFound = true;
                found.insertAt = line.end;
                inSection = true;
            }
            continue;
        }
        if (!inSection || trimmed(text).isEmpty())
            continue;
        found.insertAt = line.end;
        // The first of several equal keys wins. The scan goes on to the end of the section, but
        // only insertAt still moves.
        if (found.keyFound)
            continue;
        const qsizetype equals = text.indexOf('=');
        // A line without "=" is no entry, yet it has moved insertAt, so new entries go below it.
        if (equals < 0)
            continue;
        const QByteArrayView keyText = text.first(equals);
        if (!sameName(keyText, key))
            continue;
        found.keyFound = true;
        found.keyLine = line;
        qsizetype nameEnd = equals;
        while (nameEnd > 0 && isBlank(keyText[nameEnd - 1]))
            --nameEnd;
        found.keyNameEnd = line.begin + nameEnd;
        // Only the first "=" divides the line: "x=a=b" has the value "a=b".
        found.value = trimmed(text.sliced(equals + 1));
    }
    return found;
}

// Takes off one matching pair, single or double. Blanks inside the quotes stay, since trimming
// came earlier; a lone quote mark is kept, as it cannot be its own partner.
QByteArrayView withoutQuotes(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// The capacity counts one byte more than the value may have, and zero or less means no limit. With
// capacity 4, "abé" (4 bytes) starts at length 3; byte 3 continues the "é", so the length drops to
// 2 and "ab" is left.
QByteArrayView cutToCapacity(QByteArrayView value, int capacity)
{
    if (capacity <= 0 || value.size() <= capacity - 1)
        return value;
    qsizetype length = capacity - 1;
    // Never end inside a UTF-8 character: drop a character that does not fit whole.
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80)
        --length;
    return value.first(length);
}

// The first line feed decides for the whole file, so added lines match those already there. A file
// without one gets "\n".
QByteArrayView lineEndOf(QByteArrayView content)
{
    const qsizetype nl = content.indexOf('\n');
    if (nl > 0 && content[nl - 1] == '\r')
        return "\r\n";
    return "\n";
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

[[noreturn]] void fail(const QString& path, const QString& why)
{
    // One call of arg fills both places, so a "%2" within the path is not replaced.
    throw WriteError(QStringLiteral("Cannot write the settings file \"%1\": %2").arg(path, why));
}

// Reads a whole file; a missing file is empty. Returns false (errno set) on another failure.
bool readAll(const QByteArray& path, QByteArray& content, bool& exists)
{
    content.clear();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        exists = false;
        return errno == ENOENT;
    }
    exists = true;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // close may change errno, which the caller turns into the message.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    content.resize(qsizetype(info.st_size));
    qsizetype done = 0;
    for (;;) {
        // Room is added before reading, because a read of zero bytes returns 0 and would look like
        // the end of the file. A file of 100 bytes fills the buffer, grows it to 4196, reads 0 and
        // is cut back to 100. This also covers a file that grows meanwhile.
        if (done == content.size())
            content.resize(content.size() + 4096);
        const ssize_t got = ::read(fd, content.data() + done, size_t(content.size() - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        if (got == 0)
            break;
        done += got;
    }
    content.truncate(done);
    ::close(fd);
    return true;
}

// One write may take only part of the bytes, so the loop goes on with the rest. On failure errno
// is left for the caller.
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

// The file that a write replaces: through a symbolic link, its target.
QString replacedFile(const QString& path)
{
    // Renaming onto the link would replace the link itself and leave its target unchanged. The
    // limit of 40 hops ends a circle of links.
    QFileInfo info(path);
    QString target = path;
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) {
        target = info.symLinkTarget();
        info = QFileInfo(target);
    }
    return target;
}

// Holds an exclusive lock on a folder for the life of the object. The folder is locked rather than
// the file, because each update puts a new file under the name and a lock on the old one would no
// longer keep others out. The lock binds only those who also call flock.
class DirectoryLock {
public:
    explicit DirectoryLock(const QByteArray& folder)
        : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~DirectoryLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing releases the lock
    }
    // A copy would close the same descriptor twice and release the lock early.
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

WriteError::WriteError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

// Quotes come off before the cut, so they do not use up capacity. The result is a copy, which read
// needs because its buffer ends with the call. A missing key and an empty value both give an empty
// result.
QByteArray valueIn(QByteArrayView content, QByteArrayView section, QByteArrayView key, int capacity)
{
    const Location found = locate(content, section, key);
    if (!found.keyFound)
        return {};
    return cutToCapacity(withoutQuotes(found.value), capacity).toByteArray();
}

QByteArray read(const QString& path, QByteArrayView section, QByteArrayView key, int capacity)
{
    // Reads are the hot path (every click, drop and listing): a settings file fits one read
    // into a buffer on the stack, so a read costs open, read and close and nothing else.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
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
    // A full buffer may mean that more follows, so a file of 16384 bytes or more is read again
    // from its start by readAll.
    if (size_t(got) < sizeof buffer)
        return valueIn(QByteArrayView(buffer, got), section, key, capacity);
    QByteArray content;
    bool exists = false;
    if (!readAll(name, content, exists))
        return {};
    return valueIn(content, section, key, capacity);
}

QByteArray withValue(QByteArrayView content, QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const Location found = locate(content, section, key);
    const QByteArrayView eol = lineEndOf(content);
    QByteArray result;
    result.reserve(content.size() + section.size() + key.size() + value.size() + 8);
    // Only the bytes from the end of the name to the line end change: "Name = old\r\n" with "new"
    // becomes "Name=new\r\n". The spelling of the name and the line end stay.
    if (found.keyFound) {
        result.append(content.first(found.keyNameEnd));
        result.append('=');
        result.append(value);
        result.append(content.sliced(found.keyLine.contentEnd));
        return result;
    }
    const auto appendLine = [&](std::initializer_list<QByteArrayView> parts) {
        for (const QByteArrayView part : parts)
            result.append(part);
        result.append(eol);
    };
    if (found.sectionFound) {
        result.append(content.first(found.insertAt));
        // When the section ends the file without a line end, one is added first, or the new entry
        // would be glued to the last line.
        if (found.insertAt > 0 && content[found.insertAt - 1] != '\n')
            result.append(eol);
        appendLine({key, "=", value});
        result.append(content.sliced(found.insertAt));
        return result;
    }
    result.append(content);
    if (!content.isEmpty() && content.back() != '\n')
        result.append(eol);
    appendLine({"[", section, "]"});
    appendLine({key, "=", value});
    return result;
}

void write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    // Checked before the file is touched: the part after a line break would be read back as a line
    // of its own.
    if (value.contains('\n'))
        throw WriteError(QStringLiteral("Cannot write the settings file \"%1\": the value of %2 in [%3] holds a line break")
                             .arg(path, QString::fromUtf8(key), QString::fromUtf8(section)));
    update(path, [&](QByteArrayView content, bool) { return withValue(content, section, key, value); });
}

// The change runs while the folder is locked, so it must not call write or update for a file in
// the same folder: that call would wait for this lock forever. If it throws, the file is untouched
// and the lock is released.
void update(const QString& path, const std::function<QByteArray(QByteArrayView content, bool exists)>& change)
{
    const QString target = replacedFile(path);
    const QByteArray targetName = QFile::encodeName(target);
    const qsizetype slash = targetName.lastIndexOf('/');
    // "a.ini" gives ".", "/a.ini" gives "/" and "conf/a.ini" gives "conf".
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : targetName.first(slash);

    // Taken before the read, so that two updates at once cannot both start from the same content
    // and lose one change.
    DirectoryLock lock(folder);
    if (lock.fd() < 0)
        fail(path, reason(errno));

    QByteArray content;
    bool exists = false;
    if (!readAll(targetName, content, exists))
        fail(path, reason(errno));
    const QByteArray changed = change(content, exists);

    // mkostemp makes a file only its owner can use, so the old file's permissions are carried
    // over; a new file gets 0644.
    mode_t mode = 0644;
    struct stat info {};
    if (exists && ::stat(targetName.constData(), &info) == 0)
        mode = info.st_mode & 07777;

    // It lies in the target's folder because rename cannot cross file systems. mkostemp writes the
    // real name over the X's, and the later calls use that.
    QByteArray temporary = folder + "/." + targetName.sliced(slash + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(path, reason(errno));
    // The steps stop at the first failure. fsync comes before the rename, so that after a crash
    // the name does not stand for data that never reached the disk.
    const bool written = writeAll(fd, changed) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int writeErrno = errno;
    // close comes first in the condition, so it runs after a failed write too. The error of the
    // write, saved beforehand, is reported in preference to that of close.
    if (::close(fd) != 0 || !written) {
        const int saved = written ? errno : writeErrno;
        ::unlink(temporary.constData());
        fail(path, reason(saved));
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        const int saved = errno;
        ::unlink(temporary.constData());
        fail(path, reason(saved));
    }
    // The rename is durable once the folder is.
    ::fsync(lock.fd());
}

} // namespace Profile
