// SPDX-License-Identifier: MIT
#pragma once

#include "barpreferences.h"
#include "buttonface.h"

#include <QObject>

#include <array>

class BarButton;
class BarPlacement;
class SettingsFile;
class SettingsWatcher;
class QWidget;

// What the settings file gives the bar's look: each button's face, hint and spoken name, the
// colours, and the stacking. All of it is applied at start; afterwards, when the file changes
// (by "Edit", by hand, by another running bar), what changed there is applied within a moment.
//
// What the bar's own commands show is what they wrote, and is not applied again: a button that
// "Delete Programs" blanked stays blank until the file says something new about it.
class BarLook : public QObject {
    Q_OBJECT
public:
    BarLook(QWidget* bar, const SettingsFile& file, const BarPreferences& preferences,
            const std::array<BarButton*, 10>& buttons, BarPlacement* placement);
    ~BarLook() override;

    // At start: everything, each stored value on its own (a bad one is reported and counts as
    // not set). Then the file is watched.
    void applyAll();

    // What the bar's own commands wrote is what the bar shows.
    void rememberButton(int b);
    void rememberColors();
    void rememberStacking();

    // While a command of the bar runs (with its dialogs), a change of the file waits for it.
    void beginCommand();
    void endCommand();

    // The colours as the colour commands paint them.
    void paintButton(int b, StoredColor color);
    void paintTable(StoredColor color);

private:
    void follow();
    void applyFace(int b, const ButtonFace& face);
    void applyColors(const StoredColors& colors, const StoredColors* before);
    void updateSpokenNames();
    BarButton* button(int b) const { return buttons_[size_t(b - 1)]; }

    QWidget* bar_;
    const SettingsFile& file_;
    const BarPreferences& preferences_;
    std::array<BarButton*, 10> buttons_;
    BarPlacement* placement_;
    SettingsWatcher* watcher_ = nullptr;

    // What the settings file gave when the bar last read it.
    std::array<ButtonFace, 10> faces_;
    StoredColors colors_;
    bool onTop_ = false;

    int commandsRunning_ = 0;
    bool changeWaiting_ = false;
};
