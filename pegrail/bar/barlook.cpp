// SPDX-License-Identifier: MIT
#include "bar/barlook.h"

#include "bar/barbutton.h"
#include "bar/barplacement.h"
#include "common/application.h"
#include "common/integertext.h"
#include "settings/settingsmodel.h"

#include <QWidget>

// Nothing is shown or connected yet; applyAll does both. The model is held by reference and must
// outlive the use of this object.
BarLook::BarLook(QWidget* bar, SettingsModel& model, const Buttons& buttons, BarPlacement* placement)
    : QObject(bar)
    , bar_(bar)
    , model_(model)
    , buttons_(buttons)
    , placement_(placement)
{
}

BarLook::~BarLook() = default;

// Call it once: a second call would connect everything again, and each change would then be
// applied twice. Spoken names are not set here; showSpokenNames does that.
void BarLook::applyAll(const BarState& state)
{
    // With no earlier colours to compare with, each bad one is reported.
    applyColors(state.colors, nullptr);
    for (int b = 1; b <= ButtonCount; ++b)
        showFace(b, state.buttons[size_t(b - 1)].face, state.buttons[size_t(b - 1)].programFace);
    placement_->setStayOnTop(state.onTop);

    connect(&model_, &SettingsModel::faceChanged, this,
            [this](int b, const ButtonFace& face, const ButtonFace& programFace) { showFace(b, face, programFace); });
    connect(&model_, &SettingsModel::buttonShows, this, &BarLook::showTransientFace);
    connect(&model_, &SettingsModel::spokenNameChanged, this,
            [this](int b, const QString& name) { button(b)->setSpokenName(name); });
    // The earlier colours go along so that a bad one still standing in the file is not reported
    // again.
    connect(&model_, &SettingsModel::colorsChanged, this,
            [this](const StoredColors& now, const StoredColors& before) { applyColors(now, &before); });
    connect(&model_, &SettingsModel::stackingChanged, placement_, &BarPlacement::setStayOnTop);
}

// The face is tried first, and a failure leaves shown false, whether it was reported or swallowed.
// Only a group icon then has a substitute, the program's face; any other face that fails is not
// tried again. A failure of the substitute is reported even when report is false.
void BarLook::showFace(int b, const ButtonFace& face, const ButtonFace& programFace, bool report)
{
    const auto show = [&] { button(b)->showFace(face); };
    bool shown = false;
    if (report) {
        shown = runGuarded(show);
    } else {
        try {
            show();
            shown = true;
        } catch (const std::exception&) {
        }
    }
    if (!shown && face.source == ButtonFace::Source::GroupIcon)
        runGuarded([&] { button(b)->showFace(programFace); });
}

// Before the model has shown a state there is no program face to fall back on, so an empty one
// stands in.
void BarLook::showTransientFace(int b, const ButtonFace& face)
{
    // Its group icon was reported, if it could not be shown, when the file first gave it.
    const ButtonFace programFace = model_.shown() ? model_.shown()->buttons[size_t(b - 1)].programFace : ButtonFace();
    showFace(b, face, programFace, false);
}

// Every colour is worked out again even if one changed, since the all-buttons colour decides for
// each button without its own.
void BarLook::applyColors(const StoredColors& colors, const StoredColors* before)
{
    // A bad colour is reported when it first shows up; it counts as not set.
    const auto parsed = [](const QString& text, const QString* reported) -> std::optional<StoredColor> {
        std::optional<StoredColor> color;
        if (text.isEmpty())
            return color;
        // The assignment happens only if the conversion succeeds, so after an error the colour is
        // still empty and counts as not set.
        const auto convert = [&] { color = colorFromText(text); };
        // If the text was "abc" before and still is, and cannot be converted, the error is
        // swallowed; if it has become "abd", the error is shown.
        if (reported && *reported == text) {
            try {
                convert();
            } catch (const ConversionError&) {
            }
        } else {
            runGuarded(convert);
        }
        return color;
    };
    const std::optional<StoredColor> all = parsed(colors.buttons, before ? &before->buttons : nullptr);
    std::array<std::optional<StoredColor>, ButtonCount> single;
    for (size_t i = 0; i < single.size(); ++i)
        single[i] = parsed(colors.single[i], before ? &before->single[i] : nullptr);
    const std::optional<StoredColor> table = parsed(colors.table, before ? &before->table : nullptr);

    // A button shows its single colour, else the all-buttons colour, else the button face; the
    // table colour never reaches the buttons.
    for (int b = 1; b <= ButtonCount; ++b) {
        BarButton* shown = button(b);
        // A button's bad colour is empty by now, so that button takes the all-buttons colour just
        // as if it had none.
        const StoredColor color = single[size_t(b - 1)].value_or(all.value_or(ButtonFaceColor));
        // setColor changes only the window role of the panel's palette, so its other roles are
        // still there to work from the next time.
        shown->setColor(paintColor(color, shown->panel()->palette()));
    }
    QPalette own = bar_->palette();
    own.setColor(QPalette::Window, paintColor(table.value_or(ButtonFaceColor), own));
    bar_->setPalette(own);
}

void BarLook::showSpokenNames()
{
    // Without a state from the model there are no names to give, and the buttons keep what they
    // have.
    if (!model_.shown())
        return;
    // The button's own number picks its entry, so button 3 reads index 2 wherever it stands in the
    // array.
    for (BarButton* shown : buttons_)
        shown->setSpokenName(model_.shown()->buttons[size_t(shown->number() - 1)].spokenName);
}
