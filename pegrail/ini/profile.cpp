// SPDX-License-Identifier: MIT
// The text part of the INI engine: where a section and a key stand, what a line's value is,
// and the content a write gives. The file handling is in profile_file.cpp.
#include "ini/profile.h"

#include "common/filenames.h"

#include <cstring>

namespace Profile {
namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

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

// One line of the file: its text runs from begin to contentEnd; its line end runs from
// contentEnd to end. A line end is "\n" with any run of carriage returns before it (files
// whose line ends were converted twice hold "\r\r\n"); the last line may have no "\n", and
// then a run of carriage returns at its end is its line end.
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
    Line keyLine;
    qsizetype keyNameEnd = 0; // end of the key's name as spelled in the file
    QByteArrayView value; // the key's raw value, blanks trimmed
};

// The name of a section line ("[NAME]"), or a null view for any other line. A line that
// opens a bracket and never closes it is an ordinary line.
QByteArrayView sectionNameOf(QByteArrayView text)
{
    // Most lines are entries: look at their first character before anything else.
    qsizetype first = 0;
    while (first < text.size() && isBlank(text[first]))
        ++first;
    if (first == text.size() || text[first] != '[')
        return {};
    const QByteArrayView rest = text.sliced(first + 1);
    const qsizetype close = rest.indexOf(']');
    if (close < 0)
        return {};
    const QByteArrayView name = trimmed(rest.first(close));
    return name.isNull() ? QByteArrayView("", 0) : name;
}

Line lineAt(const char* data, qsizetype pos, qsizetype size)
{
    Line line;
    line.begin = pos;
    const void* nl = std::memchr(data + pos, '\n', size_t(size - pos));
    if (nl) {
        line.end = static_cast<const char*>(nl) - data + 1;
        line.contentEnd = line.end - 1;
    } else {
        line.end = line.contentEnd = size;
    }
    while (line.contentEnd > line.begin && data[line.contentEnd - 1] == '\r')
        --line.contentEnd;
    return line;
}

// Where the lines start: after a UTF-8 byte-order mark, which editors may put first.
qsizetype textStart(QByteArrayView content)
{
    return content.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
}

Location locate(QByteArrayView content, QByteArrayView section, QByteArrayView key)
{
    Location found;
    bool inSection = false;
    const char* data = content.data();
    const qsizetype size = content.size();
    qsizetype pos = textStart(content);
    while (pos < size) {
        const Line line = lineAt(data, pos, size);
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
        if (found.keyFound)
            continue;
        const qsizetype equals = text.indexOf('=');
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
        found.value = trimmed(text.sliced(equals + 1));
    }
    return found;
}

QByteArrayView withoutQuotes(QByteArrayView value)
{
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// True when a value written as it is would read back as something else.
bool needsQuotes(QByteArrayView value)
{
    if (value.isEmpty())
        return false;
    const char first = value.front();
    const char last = value.back();
    return isBlank(first) || isBlank(last) || last == '\r' || (value.size() >= 2 && isQuote(first) && last == first);
}

QByteArray storedForm(QByteArrayView value)
{
    if (!needsQuotes(value))
        return value.toByteArray();
    QByteArray quoted;
    quoted.reserve(value.size() + 2);
    quoted.append('"').append(value).append('"');
    return quoted;
}

QByteArrayView cutToCapacity(QByteArrayView value, int capacity)
{
    if (capacity <= 0 || value.size() <= capacity - 1)
        return value;
    const qsizetype length = capacity - 1;
    // Never end inside a UTF-8 character: a character that does not fit whole is dropped, and
    // only that one. A byte that is no part of a valid character (a Latin-1 hint) counts alone.
    for (qsizetype start = length - 1; start >= 0 && start >= length - 3; --start) {
        const qsizetype size = utf8CharacterLength(value, start);
        if (size > 0)
            return value.first(start + size > length ? start : length);
    }
    return value.first(length);
}

// The line end new lines take: the one of the file's first line ("\r\n" when it has any
// carriage return), "\n" for a file of one line or none.
QByteArrayView lineEndOf(QByteArrayView content)
{
    const qsizetype nl = content.indexOf('\n');
    if (nl > 0 && content[nl - 1] == '\r')
        return "\r\n";
    return "\n";
}

// Appends what ends the last line of content when it has no "\n": a last line that ends in
// a carriage return of a "\r\n" file only lacks its "\n", and keeps its bytes either way.
void endLastLine(QByteArray& result, QByteArrayView content, QByteArrayView eol)
{
    if (content.isEmpty() || content.back() == '\n' || content.size() == textStart(content))
        return;
    if (content.back() == '\r' && eol == QByteArrayView("\r\n"))
        result.append('\n');
    else
        result.append(eol);
}

} // namespace

WriteError::WriteError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

bool isUtf16(QByteArrayView content)
{
    return content.startsWith("\xFF\xFE") || content.startsWith("\xFE\xFF");
}

QByteArray valueIn(QByteArrayView content, QByteArrayView section, QByteArrayView key, int capacity)
{
    if (isUtf16(content))
        return {};
    const Location found = locate(content, section, key);
    if (!found.keyFound)
        return {};
    return cutToCapacity(withoutQuotes(found.value), capacity).toByteArray();
}

QByteArray withValue(QByteArrayView content, QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const Location found = locate(content, section, key);
    // The value already stored: the file stays as it is, however the line is spelled.
    if (found.keyFound && withoutQuotes(found.value) == value)
        return content.toByteArray();

    const QByteArray stored = storedForm(value);
    const QByteArrayView eol = lineEndOf(content);
    QByteArray result;
    result.reserve(content.size() + section.size() + key.size() + stored.size() + 8);
    if (found.keyFound) {
        result.append(content.first(found.keyNameEnd));
        result.append('=');
        result.append(stored);
        result.append(content.sliced(found.keyLine.contentEnd));
        return result;
    }
    const auto appendLine = [&](std::initializer_list<QByteArrayView> parts) {
        for (const QByteArrayView part : parts)
            result.append(part);
        result.append(eol);
    };
    if (found.sectionFound) {
        const QByteArrayView before = content.first(found.insertAt);
        result.append(before);
        endLastLine(result, before, eol);
        appendLine({key, "=", stored});
        result.append(content.sliced(found.insertAt));
        return result;
    }
    result.append(content);
    endLastLine(result, content, eol);
    appendLine({"[", section, "]"});
    appendLine({key, "=", stored});
    return result;
}

} // namespace Profile
