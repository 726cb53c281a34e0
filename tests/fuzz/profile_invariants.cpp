// SPDX-License-Identifier: MIT
#include "fuzz/profile_invariants.h"

#include "common/filenames.h"
#include "ini/profile.h"

#include <QFile>
#include <QList>

namespace {

QByteArray nameFrom(QByteArrayView bytes, const char* fallback)
{
    QByteArray name;
    for (const char c : bytes)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            name.append(c);
    return name.isEmpty() ? QByteArray(fallback) : name.left(8);
}

// The names whose values must not change when another key is written: a few that inputs use
// often, in both letter cases.
const QList<QByteArray> Probes{"A", "a", "B", "k", "K", "x", "S"};

QString show(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toPercentEncoding());
}

// Lines split at "\n", each keeping its own "\n".
QList<QByteArrayView> linesOf(QByteArrayView content)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype nl = content.indexOf('\n', start);
        const qsizetype end = nl < 0 ? content.size() : nl + 1;
        lines.append(content.sliced(start, end - start));
        start = end;
    }
    return lines;
}

// True when after is before with at most one line replaced, at most three lines added in one
// place, and a last line that lacked its "\n" possibly given a line end.
bool keepsOtherLines(QByteArrayView before, QByteArrayView after)
{
    const QList<QByteArrayView> a = linesOf(before);
    const QList<QByteArrayView> b = linesOf(after);
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
           && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    const qsizetype changedBefore = a.size() - prefix - suffix;
    const qsizetype changedAfter = b.size() - prefix - suffix;
    if (changedBefore == 0)
        return changedAfter <= 3;
    if (changedBefore > 1 || changedAfter > 4)
        return false;
    // The one changed line is either the replaced key line, or the last line completed with
    // its line end (its bytes then start the new line).
    const QByteArrayView old = a[prefix];
    const QByteArrayView now = b[prefix];
    // A file holding only a byte-order mark gets its first line right after the mark.
    const bool markOnly = old == QByteArrayView("\xEF\xBB\xBF");
    const bool completed = !old.endsWith('\n') && now.startsWith(old) && (now.size() - old.size() <= 2 || markOnly);
    return completed || changedAfter <= 1;
}

} // namespace

QString checkProfileInvariants(QByteArrayView input, const QString& folder)
{
    const QList<QByteArray> parts = input.toByteArray().split('\x1F');
    const QByteArray content = parts.value(0);
    const QByteArray section = nameFrom(parts.value(1), "S");
    const QByteArray key = nameFrom(parts.value(2), "k");
    const QByteArray value = parts.value(3);

    // Nothing of any input crashes.
    const QByteArray read = Profile::valueIn(content, section, key, Profile::Whole);
    if (Profile::isUtf16(content))
        return {};

    // A value cut to capacity 10 is the start of the whole one, 9 bytes long unless it drops
    // the one UTF-8 character that would not fit whole (a byte of another encoding fits alone).
    const QByteArray cut = Profile::valueIn(content, section, key, 10);
    const bool cutWell = read.size() <= 9 ? cut == read
                                          : read.startsWith(cut) && cut.size() <= 9
            && (cut.size() == 9 || cut.size() + utf8CharacterLength(read, cut.size()) > 9);
    if (!cutWell)
        return QStringLiteral("value %1 was cut to %2").arg(show(read), show(cut));

    // A key that reads a value holds it: writing that value changes nothing.
    if (!read.isEmpty() && Profile::withValue(content, section, key, read) != content)
        return QStringLiteral("writing the stored value changed the content: %1").arg(show(content));

    if (!value.contains('\n')) {
        const QByteArray after = Profile::withValue(content, section, key, value);
        const QByteArray back = Profile::valueIn(after, section, key, Profile::Whole);
        if (back != value)
            return QStringLiteral("value %1 read back as %2 from %3").arg(show(value), show(back), show(after));
        if (!keepsOtherLines(content, after))
            return QStringLiteral("other lines changed: %1 became %2").arg(show(content), show(after));
        for (const QByteArray& probeSection : Probes)
            for (const QByteArray& probeKey : Probes) {
                const bool same = probeSection.compare(section, Qt::CaseInsensitive) == 0
                    && probeKey.compare(key, Qt::CaseInsensitive) == 0;
                if (!same
                    && Profile::valueIn(content, probeSection, probeKey, Profile::Whole)
                        != Profile::valueIn(after, probeSection, probeKey, Profile::Whole))
                    return QStringLiteral("[%1] %2 changed: %3 became %4")
                        .arg(QString::fromLatin1(probeSection), QString::fromLatin1(probeKey), show(content),
                             show(after));
            }
        if (Profile::withValue(after, section, key, value) != after)
            return QStringLiteral("writing the same value twice changed %1").arg(show(after));
    }

    if (!folder.isEmpty()) {
        const QString path = folder + QStringLiteral("/pegrail.INI");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot prepare %1").arg(path);
        file.write(content);
        file.close();
        const QByteArray refused = value + "\nnext=line";
        try {
            Profile::write(path, section, key, refused);
            return QStringLiteral("a value with a line feed was written");
        } catch (const Profile::WriteError&) {
        }
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("the file vanished");
        if (file.readAll() != content)
            return QStringLiteral("a refused value changed the file %1").arg(show(content));
    }
    return {};
}
