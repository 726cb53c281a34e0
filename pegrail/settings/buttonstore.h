// SPDX-License-Identifier: MIT
#pragma once

#include "settings/buttonface.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsModel;

// One button as the settings file holds it: its six positions, its group icon and group name.
// It reads and writes through the model (so within an event, from the event's one reading);
// nothing is kept between events, so an edit by hand or by another running bar counts at the
// next one. Writes raise Profile::WriteError.
//
// What a write changes on the screen follows from the file, which the model compares; where the
// button shows what the file does not give, the rule lives here, beside the write.
class ButtonStore {
    Q_DECLARE_TR_FUNCTIONS(ButtonStore)

public:
    // button: 1 to 10.
    ButtonStore(SettingsModel& model, int button);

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

    // Empties position p (1 to 6); its key stays in the file. Emptying position 1 leaves the
    // button blank, with the hint of a deleted program, whatever else the file holds for it.
    void clearPosition(int p) const;

    bool hasGroupIcon() const;
    // The group icon is stored first; the button shows it, with the name whole, once it is
    // named (in the same event).
    void setGroupIcon(const QString& picture) const;
    void setGroupName(const QString& name) const;
    // Empties both; the keys stay in the file. The button shows the face of its position 1.
    void clearGroup() const;

    // The face the file gives the button: its group icon and group name, else the icon and
    // path of position 1, else a blank face with the default hint.
    ButtonFace face() const;
    // The face of position 1 alone, whatever the group icon: its program, or a blank face.
    ButtonFace programFace() const;

    // What a screen reader says for the button: its group name, else the file name of its
    // first program, else "Button <n>, empty".
    QString spokenName() const;
    // The name of a button that holds nothing: "Button <n>, empty".
    static QString emptyButtonName(int button);

private:
    QString read(int p) const;
    void write(int p, const QString& value) const;
    QString groupIcon() const;
    QString groupName() const;

    SettingsModel& model_;
    int button_;
};
