// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barnumbers.h"
#include "settings/barpreferences.h"
#include "settings/buttonface.h"

#include <QString>

#include <array>

class SettingsModel;

// What the settings file makes the bar show: each button's face, the face it falls back to when
// its group icon cannot be shown, and its name for screen readers; the colours; the stacking.
struct BarState {
    struct Button {
        ButtonFace face;
        // The face of position 1 alone, shown when a group icon cannot be loaded.
        ButtonFace programFace;
        QString spokenName;

        friend bool operator==(const Button&, const Button&) = default;
    };

    std::array<Button, ButtonCount> buttons;
    StoredColors colors;
    bool onTop = false;

    // The state the file gives now (read through the model, so within an event from its one
    // reading). A bar without a readable file shows defaultState().
    static BarState of(SettingsModel& model);
    static BarState defaultState();

    friend bool operator==(const BarState&, const BarState&) = default;
};
