// SPDX-License-Identifier: MIT
#pragma once

#include "buttonface.h"

#include <QString>
#include <QStringList>

class SettingsFile;

// One button as the settings file holds it: its six positions, its group icon and group name.
// Every call reads or writes the file at that moment; nothing is kept between calls, so an
// edit by hand or by another running bar counts at once. Writes raise Profile::WriteError.
class ButtonStore {
public:
    // button: 1 to 10.
    ButtonStore(const SettingsFile& file, int button);

    int button() const { return button_; }

    // The value at position p (1 to 6), whole.
    QString position(int p) const;

    // The values a click opens, in position order.
    QStringList programsToOpen() const;

    // The seven lines of the program list: the line that closes it, then one per position.
    QStringList listRows() const;

    // Stores a dropped file in the first position that a drop may fill and returns it, or 0
    // when all six are taken. A name holding a line break is refused with an error.
    int storeDroppedFile(const QString& fileName) const;
    // Whether all six positions hold programs, as the full-button message requires.
    bool allPositionsHoldPrograms() const;

    // Empties position p (1 to 6); its key stays in the file.
    void clearPosition(int p) const;

    bool hasGroupIcon() const;
    void setGroupIcon(const QString& picture) const;
    void setGroupName(const QString& name) const;
    // Empties both; the keys stay in the file.
    void clearGroup() const;

    // The face the file gives the button: its group icon and group name, else the icon and
    // path of position 1, else a blank face with the default hint.
    ButtonFace face() const;
    // The face of position 1 alone, whatever the group icon: its program, or a blank face.
    ButtonFace programFace() const;

    // What a screen reader says for the button: its group name, else the file name of its
    // first program, else "Button <n>, empty".
    QString spokenName() const;

private:
    QString read(int p) const;
    void write(int p, const QString& value) const;

    const SettingsFile& file_;
    int button_;
};
