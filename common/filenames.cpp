// SPDX-License-Identifier: MIT
#include "common/filenames.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Byte b (0x80 to 0xFF, as every byte below 0x80 is valid UTF-8) is U+DC00 + b.
constexpr char16_t EscapeBase = 0xDC00;

} // namespace

// Gives the length in bytes of the valid UTF-8 character that starts at the index, or 0 when none
// does. The index must lie inside the view, since the first byte is read before any bounds check.
qsizetype utf8CharacterLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(at);
    qsizetype length;
    char32_t least;
    if (first < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms, so they fall through to 0 together with stray
    // continuation bytes (80 to BF).
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    // The shift leaves the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. C3 A9
    // gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = first & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not valid UTF-8.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// Keeps every byte recoverable by fileNameBytes: the bytes 61 FF become "a" and U+DCFF.
QString fileNameText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        // Runs of valid UTF-8 convert in one go.
        qsizetype end = at;
        qsizetype length;
        while (end < bytes.size() && (length = utf8CharacterLength(bytes, end)) > 0)
            end += length;
        if (end > at)
            text.append(QString::fromUtf8(bytes.sliced(at, end - at)));
        if (end < bytes.size()) {
            // Only one byte is escaped before decoding resumes, so E2 41 still yields its "A".
            // ASCII never gets here, which keeps escapes within U+DC80 to U+DCFF.
            text.append(QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[end]))));
            ++end;
        }
        at = end;
    }
    return text;
}

QByteArray fileNameBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        // A lone surrogate from U+DC80 to U+DCFF stands for one byte; anything else is text.
        const auto isEscape = [&](qsizetype i) {
            const char16_t u = text[i].unicode();
            const bool lowSurrogate = u >= 0xDC00 && u <= 0xDFFF;
            // The low half of a real pair can fall in the escape range: U+1F480 is D83D DC80, and
            // must go to toUtf8 whole.
            const bool paired = lowSurrogate && i > 0 && text[i - 1].isHighSurrogate();
            return u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF && !paired;
        };
        while (end < text.size() && !isEscape(end))
            ++end;
        if (end > at)
            bytes.append(QStringView(text).sliced(at, end - at).toUtf8());
        if (end < text.size()) {
            bytes.append(char(text[end].unicode() - EscapeBase));
            ++end;
        }
        at = end;
    }
    return bytes;
}

// Empty when getcwd fails, for instance because the folder was removed.
QString currentFolderText()
{
    char buffer[PATH_MAX + 1];
    if (!::getcwd(buffer, sizeof buffer))
        return {};
    return fileNameText(QByteArrayView(buffer, qsizetype(std::strlen(buffer))));
}

QString canonicalFileName(const QString& path)
{
    // Given a null buffer, realpath allocates the result, so it is freed below; on failure, as for
    // a missing file, the text is null.
    char* real = ::realpath(fileNameBytes(path).constData(), nullptr);
    const QString canonical = real ? fileNameText(QByteArrayView(real, qsizetype(std::strlen(real)))) : QString();
    std::free(real);
    return canonical;
}
