// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <stdexcept>

// The INI engine of the settings file. The file is bytes: values are stored and returned as
// given. Section and key names match without regard to ASCII case and surrounding blanks.
// Every read sees the file as it is now; nothing is cached. Only regular files are read or
// replaced: a folder, a device or a pipe at the path is never opened for reading its content
// and never renamed over. Nor is a path that is not absolute ever read or written: it would name
// a file under whatever folder the program was started in.
//
// Of duplicate keys or sections the first counts; a UTF-8 byte-order mark is skipped, a run of
// carriage returns before a line feed belongs to the line end, and only a line "[name]" opens a
// section. A write keeps each line's end as the file has it, and every value without a line feed
// reads back as it was written.
namespace Profile {

// A capacity that takes the whole value (paths are never cut).
inline constexpr int Whole = 0;

// How long a write waits for another copy to let go of the settings folder's lock.
inline constexpr int LockWaitMilliseconds = 3000;

// The largest file taken for a settings file. A real one holds some hundred lines; anything
// far larger is something else, and is neither read nor replaced (a sparse file would be
// written out whole).
inline constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

// Raised when a write cannot be done; the message names the file and the reason.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const QString& message);
};

// The value of a key: the text after the first "=" of its line, without leading and trailing
// blanks and without one pair of matching quotation marks around it, cut to capacity less one
// bytes (a UTF-8 character that does not fit whole is dropped; a byte of another encoding is a
// character of its own). A missing file, section or key gives the empty text,
// and so does a file that cannot be read (see problemWith).
QByteArray read(const QString& path, QByteArrayView section, QByteArrayView key, int capacity);

// Why the settings file at path cannot be read, or the empty text when it can (a missing file
// can: it reads as empty). For instance "it is a folder" or "Permission denied".
QString problemWith(const QString& path);

// The whole file as reads see it, for many values read at once with valueIn: its content, empty
// when the file is missing or cannot be read, and then problem says why, as problemWith does.
struct Reading {
    QByteArray content;
    QString problem;
    // The file is larger than MaxFileSize: it is refused, not read.
    bool tooLarge = false;
};
Reading readWhole(const QString& path);

// The message of a file that is refused for reading: "Cannot read the settings file ...".
QString readProblemMessage(const QString& path, const QString& problem);

// Writes one key: replaces the line of the key in place, or adds the key after the last
// non-blank line of its section, or adds the section at the end of the file; every other line
// stays byte for byte. Writing the value a key already holds changes nothing, writes nothing
// and takes no lock. The file is replaced atomically under a lock that every running copy
// shares, so a crash never leaves a torn file and concurrent writers of different keys lose
// nothing; writers waiting for it are served in turn.
// Raises WriteError when the file cannot be written (read-only, not a regular file, UTF-16
// text, larger than MaxFileSize, the lock held too long by another program) or the value holds
// a line feed. Returns the file's content after the write.
QByteArray write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value);

// Replaces the file with what change makes of its present content (empty for a missing file,
// exists telling which), atomically and under the same lock as write; a change that gives the
// content back unchanged writes nothing and takes no lock. Raises WriteError. Returns the
// file's content after the change.
//
// known, when given, is what the caller read of the file a moment ago: when change alters it,
// the file is read only under the lock, once.
//
// written, when given, is set to the stamp of the file the change wrote (left as it is when
// nothing was written).
struct Stamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
using Change = std::function<QByteArray(QByteArrayView content, bool exists)>;
QByteArray update(const QString& path, const Change& change, const QByteArray* known = nullptr,
                  Stamp* written = nullptr);

// The stamp of the file at path now (through symbolic links); a default Stamp when there is none.
Stamp stampOf(const QString& path);

// The content that a write would give, without touching any file (the pure part of write).
// A value that reading would not give back whole (blanks at either end, a trailing carriage
// return, or one pair of quotation marks of its own) is stored inside double quotes.
QByteArray withValue(QByteArrayView content, QByteArrayView section, QByteArrayView key, QByteArrayView value);

// The value a read would give from this content (the pure part of read).
QByteArray valueIn(QByteArrayView content, QByteArrayView section, QByteArrayView key, int capacity);

// True for content saved as UTF-16 text (it starts with a UTF-16 byte-order mark), which the
// engine neither reads nor writes.
bool isUtf16(QByteArrayView content);

} // namespace Profile
