// SPDX-License-Identifier: MIT
#include "settings/barstate.h"

#include "settings/buttonstore.h"

// Builds the bar's state either from the settings, button by button through the model, or as a
// blank bar that reads nothing. Buttons count from 1 and the array from 0, so button 10 lands at
// index 9.
BarState BarState::of(SettingsModel& model)
{
    BarState state;
    for (int b = 1; b <= ButtonCount; ++b) {
        const ButtonStore store(model, b);
        state.buttons[size_t(b - 1)] = {store.face(), store.programFace(), store.spokenName()};
    }
    const BarPreferences preferences(model);
    state.colors = preferences.colors();
    state.onTop = preferences.staysOnTop();
    return state;
}

BarState BarState::defaultState()
{
    BarState state;
    for (int b = 1; b <= ButtonCount; ++b) {
        const ButtonFace blank = ButtonFace::blank(ButtonFace::defaultHint());
        state.buttons[size_t(b - 1)] = {blank, blank, ButtonStore::emptyButtonName(b)};
    }
    return state;
}
