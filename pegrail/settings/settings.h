// SPDX-License-Identifier: MIT
#pragma once

#include "ini/profile.h"
#include "settings/barnumbers.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

// The settings file of the bar: where it lies, its sections and keys, how much of each value a
// reader takes, and the first-start seeding.
namespace Section {
inline constexpr char Help[] = "HELP";
inline constexpr char Icon[] = "ICON";
inline constexpr char Hint[] = "HINT";
inline constexpr char Pos[] = "POS";
inline constexpr char Color[] = "COLOR";
inline constexpr char SingleColor[] = "SINGLE_COLOR";
inline constexpr char FormStyle[] = "FORM_STYLE";
QByteArray button(int b); // "BUTTON_1" to "BUTTON_10"
} // namespace Section

namespace Key {
inline constexpr char Help[] = "Help";
inline constexpr char Top[] = "Top";
inline constexpr char Left[] = "Left";
inline constexpr char Buttons[] = "Buttons";
inline constexpr char Table[] = "Table";
inline constexpr char StayOnTop[] = "StayOnTop";
QByteArray number(int n); // positions "1" to "6", buttons "1" to "10"
} // namespace Key

// How much of a value each reader takes. Paths are taken whole.
namespace Capacity {
inline constexpr int Position = Profile::Whole;
inline constexpr int Icon = Profile::Whole;
inline constexpr int Hint = 80;
inline constexpr int Color = 80;
inline constexpr int FormStyle = 80;
inline constexpr int Pos = 10;
} // namespace Capacity

// The text the seeding stores under [HELP] for whoever edits the file by hand.
extern const QByteArray HelpText;

// The value the stay-on-top command stores.
inline constexpr char StayOnTopYes[] = "YES";

// The settings path of a program: its own path with the extension replaced by ".INI".
QString settingsPathFor(const QString& programPath);

// One key's new value, for a write of several keys at once.
struct KeyValue {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// A settings file that is refused for reading (see Profile::MaxFileSize): the message names the
// file and says why.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One settings file. Values are text (UTF-8 on disk); a byte that is not UTF-8, as in a file
// name, is kept as fileNameText keeps it, so that it is written back as the same byte.
//
// Each read and write goes to the file at that moment, except while the file is held for one
// event (see SettingsModel::Event): then the event's first read takes the whole file once, the
// other reads are answered from it, and each write goes to the file at once and leaves what it
// wrote as the held content.
class SettingsFile {
public:
    explicit SettingsFile(QString path = {});
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const QString& path() const { return path_; }

    QString read(const char* section, const QByteArray& key, int capacity) const;
    QString read(const QByteArray& section, const QByteArray& key, int capacity) const;
    // Raise Profile::WriteError when the file cannot be written. Several keys are written at
    // once, in their order, as one replacement of the file.
    void write(const QByteArray& section, const QByteArray& key, const QByteArray& value) const;
    void write(const QByteArray& section, const QByteArray& key, const QString& value) const;
    void write(const QList<KeyValue>& values) const;

    // Creates the file with every section and key in the order a first start gives them.
    // Raises Profile::WriteError at the first write that fails.
    void seed() const;

    // From now on reads are answered from one reading of the file, made at the first of them;
    // again from the start forgets what was held, for an event of its own.
    void hold() const;
    void release() const;
    bool isHeld() const { return held_; }
    // Held and read in this event.
    bool isRead() const { return held_ && read_; }
    // The held content, read first when the file is held but not read yet; raises ReadError for
    // a file that is refused. Null when the file is not held.
    const QByteArray* heldContent() const;
    // Why the held file cannot be read (see Profile::problemWith), the empty text when it can;
    // and whether it is refused (ReadError). Read first when it is not read yet.
    const QString& heldProblem() const;
    bool isRefused() const;
    // The file is as this SettingsFile's last write left it.
    bool isAsLastWritten() const;

private:
    QByteArray value(QByteArrayView section, const QByteArray& key, int capacity) const;
    void keep(QByteArray content) const;
    void readHeld() const;

    QString path_;
    mutable bool held_ = false;
    mutable bool read_ = false;
    mutable Profile::Reading reading_;
    mutable Profile::Stamp lastWritten_;
};
