// SPDX-License-Identifier: MIT
#pragma once

#include "barnumbers.h"
#include "profile.h"

#include <QByteArray>
#include <QString>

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

// One settings file. Values are text (UTF-8 on disk); a byte that is not UTF-8, as in a file
// name, is kept as fileNameText keeps it, so that it is written back as the same byte. Each call
// reads or writes the file anew, except while a OneReading of it lives.
class SettingsFile {
public:
    // While it lives, the reads of the file take their values from one reading of it made when
    // it began: for a pass that reads many values at once, such as the bar's first look. A write
    // goes to the file as ever, and the reads after it see the file again.
    class OneReading {
    public:
        explicit OneReading(const SettingsFile& file);
        ~OneReading();
        OneReading(const OneReading&) = delete;
        OneReading& operator=(const OneReading&) = delete;

        // Why the file cannot be read, or the empty text (see Profile::problemWith).
        const QString& problem() const { return reading_.problem; }

    private:
        const SettingsFile& file_;
        const Profile::Reading reading_;
    };

    explicit SettingsFile(QString path = {});
    // A reading held for one file is not lent to its copies.
    SettingsFile(const SettingsFile& other)
        : path_(other.path_)
    {
    }
    SettingsFile& operator=(const SettingsFile& other)
    {
        path_ = other.path_;
        heldContent_ = nullptr;
        return *this;
    }
    const QString& path() const { return path_; }

    QString read(const char* section, const QByteArray& key, int capacity) const;
    QString read(const QByteArray& section, const QByteArray& key, int capacity) const;
    // Raises Profile::WriteError when the file cannot be written.
    void write(const QByteArray& section, const QByteArray& key, const QByteArray& value) const;
    void write(const QByteArray& section, const QByteArray& key, const QString& value) const;

    // Creates the file with every section and key in the order a first start gives them.
    // Raises Profile::WriteError at the first write that fails.
    void seed() const;

private:
    QByteArray value(QByteArrayView section, const QByteArray& key, int capacity) const;

    QString path_;
    // The content of the OneReading that lives, if any.
    mutable const QByteArray* heldContent_ = nullptr;
};
