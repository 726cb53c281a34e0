#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <stdexcept>

// The INI engine of the settings file. The file is bytes: values are stored and returned as
// given. Section and key names match without regard to ASCII case and surrounding blanks.
// Every read sees the file as it is now; nothing is cached.
namespace Profile {

// A capacity that takes the whole value (paths are never cut).
inline constexpr int Whole = 0;

// Raised when a write cannot be done; the message names the file and the reason.
class WriteError : public std::runtime_error {
public:
    explicit WriteError(const QString& message);
};

// The value of a key: the text after the first "=" of its line, without leading and trailing
// blanks and without one pair of matching quotation marks around it, cut to capacity less one
// bytes (never inside a UTF-8 character). A missing file, section or key gives the empty text.
QByteArray read(const QString& path, QByteArrayView section, QByteArrayView key, int capacity);

// Writes one key: replaces the line of the key in place, or adds the key after the last
// non-blank line of its section, or adds the section at the end of the file; every other line
// stays byte for byte. The file is replaced atomically under a lock that every running copy
// shares, so a crash never leaves a torn file and concurrent writers of different keys lose
// nothing. Raises WriteError when the file cannot be written or the value holds a line feed.
void write(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value);

// Replaces the file with what change makes of its present content (empty for a missing file,
// exists telling which), atomically and under the same lock as write. Raises WriteError.
void update(const QString& path, const std::function<QByteArray(QByteArrayView content, bool exists)>& change);

// The content that a write would give, without touching any file (the pure part of write).
QByteArray withValue(QByteArrayView content, QByteArrayView section, QByteArrayView key, QByteArrayView value);

// The value a read would give from this content (the pure part of read).
QByteArray valueIn(QByteArrayView content, QByteArrayView section, QByteArrayView key, int capacity);

} // namespace Profile
