// SPDX-License-Identifier: MIT
#pragma once

#include "colortext.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

class SettingsFile;

// The colour texts of the settings file that count as set; an unset colour is the empty text.
struct StoredColors {
    QString buttons;
    std::array<QString, 10> single;
    QString table;

    friend bool operator==(const StoredColors&, const StoredColors&) = default;
};

// One coordinate of the saved place as the file holds it.
struct SavedCoordinate {
    // Nothing is saved: the coordinate is left as it is.
    bool saved = false;
    // The coordinate, when the saved text is a whole number.
    std::optional<int> value;
    // Why the saved text is no coordinate ("'abc' is not a valid integer value"), when it is not.
    QString problem;
};

struct SavedPlace {
    SavedCoordinate top;
    SavedCoordinate left;
};

// The bar as a whole in the settings file: its colours, whether it stays on top, and its saved
// place. Every call reads or writes the file at that moment. Writes raise Profile::WriteError.
class BarPreferences {
public:
    explicit BarPreferences(const SettingsFile& file);

    StoredColors colors() const;
    // The all-buttons and table colours as stored, or the empty text when not set.
    QString buttonsColor() const;
    QString tableColor() const;
    void setButtonsColor(StoredColor color) const;
    // Empties the ten single colours, so that the all-buttons colour holds on every button.
    void clearSingleColors() const;
    void setSingleColor(int button, StoredColor color) const;
    void setTableColor(StoredColor color) const;

    bool staysOnTop() const;
    // Writes "YES", or the empty text.
    void setStaysOnTop(bool onTop) const;

    SavedPlace savedPlace() const;
    // Top first, then Left.
    void savePlace(QPoint topLeft) const;

private:
    QString color(const char* section, const QByteArray& key) const;
    SavedCoordinate coordinate(const char* key) const;

    const SettingsFile& file_;
};
