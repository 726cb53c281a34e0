// SPDX-License-Identifier: MIT
#include "settings/settings.h"

#include "common/filenames.h"

// Gives the settings file its path, its section and key names and its first content, and carries
// reads and writes to Profile, which works on the bytes. Unheld, a SettingsFile reads from disk
// each time; between hold() and release() the first read fills reading_ and later ones are
// answered from it. Writes and the seeding go through Profile::update and then keep(), so held
// reads see what was just stored.
const QByteArray HelpText
    = QByteArrayLiteral("After you make changes remember to save this file. DO NOT remove [THIS_1] or 1= etc. "
                        "Only remove the text after the = sign.....................\r\r");

QByteArray Section::button(int b)
{
    return "BUTTON_" + QByteArray::number(b);
}

QByteArray Key::number(int n)
{
    return QByteArray::number(n);
}

QString settingsPathFor(const QString& programPath)
{
    const qsizetype slash = programPath.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = programPath.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last slash starts an extension: "/opt/bar.exe" gives "/opt/bar.INI",
    // but "/opt/my.app/bar" gives "/opt/my.app/bar.INI". Without dot or slash both are -1 and the
    // path stays whole.
    const QString base = dot > slash ? programPath.left(dot) : programPath;
    return base + QStringLiteral(".INI");
}

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path))
{
}

void SettingsFile::hold() const
{
    held_ = true;
    read_ = false;
    reading_ = {};
}

void SettingsFile::release() const
{
    held_ = false;
    read_ = false;
    reading_ = {};
}

void SettingsFile::readHeld() const
{
    if (held_ && !read_) {
        reading_ = Profile::readWhole(path_);
        // Set even when the reading reports a problem, so a file that cannot be read is not tried
        // again within the event.
        read_ = true;
    }
}

const QString& SettingsFile::heldProblem() const
{
    readHeld();
    return reading_.problem;
}

bool SettingsFile::isRefused() const
{
    readHeld();
    return reading_.tooLarge;
}

const QByteArray* SettingsFile::heldContent() const
{
    if (!held_)
        return nullptr;
    readHeld();
    // Only a refused file raises here; for other problems the content is handed out as read, and
    // heldProblem() tells why.
    if (reading_.tooLarge)
        throw ReadError(Profile::readProblemMessage(path_, reading_.problem).toStdString());
    // This points at a member, so a later keep(), hold() or release() changes what the caller sees
    // through it.
    return &reading_.content;
}

void SettingsFile::keep(QByteArray content) const
{
    if (!held_)
        return;
    // A finished write also clears an earlier problem or refusal, and it counts as the event's
    // reading if none was made before.
    reading_ = {std::move(content), {}, false};
    read_ = true;
}

QByteArray SettingsFile::value(QByteArrayView section, const QByteArray& key, int capacity) const
{
    if (const QByteArray* content = heldContent())
        return Profile::valueIn(*content, section, key, capacity);
    return Profile::read(path_, section, key, capacity);
}

QString SettingsFile::read(const char* section, const QByteArray& key, int capacity) const
{
    return fileNameText(value(section, key, capacity));
}

QString SettingsFile::read(const QByteArray& section, const QByteArray& key, int capacity) const
{
    return fileNameText(value(section, key, capacity));
}

void SettingsFile::write(const QByteArray& section, const QByteArray& key, const QByteArray& value) const
{
    write(QList<KeyValue>{{section, key, value}});
}

void SettingsFile::write(const QByteArray& section, const QByteArray& key, const QString& value) const
{
    write(section, key, fileNameBytes(value));
}

void SettingsFile::write(const QList<KeyValue>& values) const
{
    // The whole list is checked before the update, so one refused value keeps the others from
    // being stored too.
    for (const KeyValue& one : values)
        if (one.value.contains('\n'))
            // Refused as a write of the one key refuses it.
            Profile::write(path_, one.section, one.key, one.value);
    // Held bytes are passed on only when they were really read; an unread or refused file gives
    // null.
    const QByteArray* known = held_ && read_ && !reading_.tooLarge ? &reading_.content : nullptr;
    // If the update raises, keep() is not reached and the held content stays as it was.
    keep(Profile::update(
        path_,
        [&](QByteArrayView present, bool) {
            // The values are laid over the bytes the update passes in, not over reading_. Each
            // step works on the result of the one before, so for a key listed twice the later
            // value wins.
            QByteArray content = present.toByteArray();
            for (const KeyValue& one : values)
                content = Profile::withValue(content, one.section, one.key, one.value);
            return content;
        },
        known, &lastWritten_));
}

void SettingsFile::seed() const
{
    // The seeding is the sequence of writes below, applied in memory and stored at once, so a
    // first start costs one durable write. A copy that seeded meanwhile is left alone.
    const Profile::Change seeded = [](QByteArrayView present, bool exists) {
        // Existence alone decides: a file that exists but is empty is not seeded either.
        if (exists)
            return present.toByteArray();
        // The help text is for whoever edits the file and is never read: its line keeps the
        // text as it is, its two carriage returns showing as line breaks in an editor, where
        // a write of the engine would quote it to keep them in the value.
        QByteArray content = QByteArray("[") + Section::Help + "]\n" + Key::Help + "=" + HelpText + "\n";
        const auto put = [&](const QByteArray& section, const QByteArray& key, const QByteArray& value) {
            content = Profile::withValue(content, section, key, value);
        };
        const QByteArray empty;
        for (int b = 1; b <= ButtonCount; ++b)
            for (int p = 1; p <= PositionCount; ++p)
                put(Section::button(b), Key::number(p), empty);
        for (int b = 1; b <= ButtonCount; ++b)
            put(Section::Icon, Key::number(b), empty);
        for (int b = 1; b <= ButtonCount; ++b)
            put(Section::Hint, Key::number(b), empty);
        put(Section::Pos, Key::Top, empty);
        put(Section::Pos, Key::Left, empty);
        put(Section::Color, Key::Buttons, empty);
        for (int b = 1; b <= ButtonCount; ++b)
            put(Section::SingleColor, Key::number(b), empty);
        put(Section::Color, Key::Table, empty);
        // Top and Left were put empty above, which settled their place in the order; now they get
        // their starting values.
        put(Section::Pos, Key::Top, QByteArrayLiteral("250"));
        put(Section::Pos, Key::Left, QByteArrayLiteral("140"));
        put(Section::FormStyle, Key::StayOnTop, empty);
        return content;
    };
    keep(Profile::update(path_, seeded, nullptr, &lastWritten_));
}

bool SettingsFile::isAsLastWritten() const
{
    // A negative size stands for no recorded write; the answer is then false without a look at the
    // disk.
    return lastWritten_.size >= 0 && Profile::stampOf(path_) == lastWritten_;
}
