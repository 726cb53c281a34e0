// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barnumbers.h"
#include "settings/barpreferences.h"
#include "settings/buttonface.h"

#include <QObject>

#include <array>

class BarButton;
class BarPlacement;
class SettingsModel;
struct BarState;
class QWidget;

// The one way from the settings file to the screen: each button's face, hint and spoken name,
// the colours, and the stacking. All of it is applied at start; afterwards the model tells what
// changed, by the bar's own writes or behind it, and only that is applied. The look keeps
// nothing of the file.
class BarLook : public QObject {
    Q_OBJECT
public:
    using Buttons = std::array<BarButton*, ButtonCount>;

    BarLook(QWidget* bar, SettingsModel& model, const Buttons& buttons, BarPlacement* placement);
    ~BarLook() override;

    // At start: everything on screen, each stored value on its own (a bad one is reported and
    // counts as not set). From then on, what the model tells is applied.
    void applyAll(const BarState& state);
    // The buttons' names for screen readers, as the model last told them; a screen reader hears
    // of each one that changed.
    void showSpokenNames();

private:
    // A group icon that cannot be shown counts as not set: the button shows programFace, and
    // the failure is reported when report is set.
    void showFace(int b, const ButtonFace& face, const ButtonFace& programFace, bool report = true);
    void showTransientFace(int b, const ButtonFace& face);
    void applyColors(const StoredColors& colors, const StoredColors* before);
    BarButton* button(int b) const { return buttons_[size_t(b - 1)]; }

    QWidget* bar_;
    SettingsModel& model_;
    Buttons buttons_;
    BarPlacement* placement_;
};
