// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barnumbers.h"
#include "settings/colortext.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

class SettingsModel;

// The colour texts of the settings file that count as set; an unset colour is the empty text.
struct StoredColors {
    QString buttons;
    std::array<QString, ButtonCount> single;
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
// place, read and written through the model. Each command is one write. Writes raise
// Profile::WriteError.
class BarPreferences {
public:
    explicit BarPreferences(SettingsModel& model);

    StoredColors colors() const;
    // The all-buttons colour, and the ten single colours emptied, so that it holds on every
    // button, after a restart too.
    void setAllButtonsColor(StoredColor color) const;
    void setSingleColor(int button, StoredColor color) const;
    void setTableColor(StoredColor color) const;
    // Every colour back to the button face: the ten single colours, the all-buttons colour and
    // the table colour, in that order.
    void restoreDefaultColors() const;

    bool staysOnTop() const;
    // Writes "YES", or the empty text.
    void setStaysOnTop(bool onTop) const;

    SavedPlace savedPlace() const;
    // Top first, then Left.
    void savePlace(QPoint topLeft) const;

private:
    QString color(const char* section, const QByteArray& key) const;
    SavedCoordinate coordinate(const char* key) const;

    SettingsModel& model_;
};
