// SPDX-License-Identifier: MIT
#pragma once

#include "barnumbers.h"
#include "barpreferences.h"
#include "buttonface.h"

#include <QObject>

#include <array>
#include <optional>

class BarButton;
class BarPlacement;
class SettingsModel;
class QWidget;

// The one way from the settings file to the screen: each button's face, hint and spoken name,
// the colours, and the stacking. All of it is applied at start. Afterwards the model tells what
// the bar itself wrote, with what a button shows then, and when the file changed behind the bar
// (by "Edit", by hand, by another running bar); what changed is applied.
//
// What the file gave when last read is kept, so that following the file applies only what is
// new there: a button that "Delete Programs" blanked stays blank until the file says something
// new about it.
class BarLook : public QObject {
    Q_OBJECT
public:
    using Buttons = std::array<BarButton*, ButtonCount>;

    BarLook(QWidget* bar, const SettingsModel& model, const Buttons& buttons, BarPlacement* placement);
    ~BarLook() override;

    // At start: everything on screen, each stored value on its own (a bad one is reported and
    // counts as not set). From then on, what the model tells is applied.
    void applyAll();
    // The buttons' names for screen readers, from the file as it is; a screen reader hears of
    // each one that changed.
    void updateSpokenNames();

private:
    void follow();
    void buttonWritten(int b, const std::optional<ButtonFace>& shows);
    void colorsWritten();
    void stackingWritten();
    void applyFace(int b, const ButtonFace& face);
    void applyColors(const StoredColors* before);
    void applyStacking();
    BarButton* button(int b) const { return buttons_[size_t(b - 1)]; }

    QWidget* bar_;
    const SettingsModel& model_;
    Buttons buttons_;
    BarPlacement* placement_;

    // What the settings file gave when the bar last read it.
    std::array<ButtonFace, ButtonCount> faces_;
    StoredColors colors_;
    bool onTop_ = false;

    // An error box shown while following runs an event loop of its own: a change it meets
    // waits for the one being applied.
    bool following_ = false;
    bool changeWaiting_ = false;
};
