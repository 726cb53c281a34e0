// SPDX-License-Identifier: MIT
#include "barlook.h"

#include "application.h"
#include "barbutton.h"
#include "barplacement.h"
#include "buttonstore.h"
#include "integertext.h"
#include "settingsmodel.h"

#include <QWidget>

// Brings what the settings model holds onto the bar's buttons, colours and window stacking.
// applyAll paints everything once and only then connects the model's signals, so it must run
// before later changes can show. After that the model's signals re-read the part they concern,
// while follow compares a fresh reading with the kept faces_, colors_ and onTop_ and applies just
// the differences. Values that may fail to convert or show go through runGuarded, so one bad value
// does not stop the rest.
BarLook::BarLook(QWidget* bar, const SettingsModel& model, const Buttons& buttons, BarPlacement* placement)
    : QObject(bar)
    , bar_(bar)
    , model_(model)
    , buttons_(buttons)
    , placement_(placement)
{
}

BarLook::~BarLook() = default;

void BarLook::applyAll()
{
    colors_ = BarPreferences(model_).colors();
    // Null means no earlier colours exist, so each bad colour text is reported this first time.
    applyColors(nullptr);
    for (int b = 1; b <= ButtonCount; ++b) {
        faces_[size_t(b - 1)] = ButtonStore(model_, b).face();
        applyFace(b, faces_[size_t(b - 1)]);
    }
    applyStacking();

    connect(&model_, &SettingsModel::buttonWritten, this, &BarLook::buttonWritten);
    connect(&model_, &SettingsModel::colorsWritten, this, &BarLook::colorsWritten);
    connect(&model_, &SettingsModel::stackingWritten, this, &BarLook::stackingWritten);
    connect(&model_, &SettingsModel::changedBehind, this, &BarLook::follow);
}

void BarLook::follow()
{
    // A nested call only leaves a mark. Several changes arriving during one pass need just one
    // more pass, because that pass reads the model afresh.
    if (following_) {
        changeWaiting_ = true;
        return;
    }
    following_ = true;
    changeWaiting_ = false;
    for (int b = 1; b <= ButtonCount; ++b) {
        const ButtonFace face = ButtonStore(model_, b).face();
        // The comparison is with the last reading, not with what the button shows, so a face
        // changed only on screen survives an unrelated change to the file.
        if (face == faces_[size_t(b - 1)])
            continue;
        faces_[size_t(b - 1)] = face;
        applyFace(b, face);
    }
    updateSpokenNames();
    colorsWritten();
    if (BarPreferences(model_).staysOnTop() != onTop_)
        applyStacking();
    // Must be cleared before the waiting change is followed, or that call would only set the mark
    // again and return.
    following_ = false;
    if (changeWaiting_)
        follow();
}

void BarLook::buttonWritten(int b, const std::optional<ButtonFace>& shows)
{
    const ButtonStore store(model_, b);
    faces_[size_t(b - 1)] = store.face();
    // Without a value the button keeps its present face, though faces_ already holds the new
    // reading, so follow will not see it as a change.
    if (shows)
        applyFace(b, *shows);
    // A button's name depends on that button alone.
    button(b)->setSpokenName(store.spokenName());
}

void BarLook::colorsWritten()
{
    // The old texts are kept because applyColors needs them to tell a newly bad colour from one
    // already reported.
    const StoredColors before = colors_;
    colors_ = BarPreferences(model_).colors();
    if (colors_ != before)
        applyColors(&before);
}

void BarLook::stackingWritten()
{
    applyStacking();
}

void BarLook::applyFace(int b, const ButtonFace& face)
{
    // A group icon that cannot be shown is reported and counts as not set.
    if (runGuarded([&] { button(b)->showFace(face); }) || face.source != ButtonFace::Source::GroupIcon)
        return;
    // The second attempt shows the program's face instead, guarded as well because it can fail
    // too.
    runGuarded([&] { button(b)->showFace(ButtonStore(model_, b).programFace()); });
}

void BarLook::applyColors(const StoredColors* before)
{
    // A bad colour is reported when it first shows up; it counts as not set.
    const auto parsed = [](const QString& text, const QString* reported) -> std::optional<StoredColor> {
        std::optional<StoredColor> color;
        if (text.isEmpty())
            return color;
        const auto convert = [&] { color = colorFromText(text); };
        // An unchanged text is converted again but its ConversionError is swallowed: if button 3's
        // bad text stays while the table colour changes, no second error box appears for button 3.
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
    const std::optional<StoredColor> all = parsed(colors_.buttons, before ? &before->buttons : nullptr);
    std::array<std::optional<StoredColor>, ButtonCount> single;
    for (size_t i = 0; i < single.size(); ++i)
        single[i] = parsed(colors_.single[i], before ? &before->single[i] : nullptr);
    const std::optional<StoredColor> table = parsed(colors_.table, before ? &before->table : nullptr);

    // A button shows its single colour, else the all-buttons colour, else the button face; the
    // table colour never reaches the buttons.
    for (int b = 1; b <= ButtonCount; ++b) {
        BarButton* shown = button(b);
        const StoredColor color = single[size_t(b - 1)].value_or(all.value_or(ButtonFaceColor));
        shown->setColor(paintColor(color, shown->panel()->palette()));
    }
    // Changing a copy of the bar's palette replaces the Window role and leaves its other roles as
    // they were.
    QPalette own = bar_->palette();
    own.setColor(QPalette::Window, paintColor(table.value_or(ButtonFaceColor), own));
    bar_->setPalette(own);
}

void BarLook::applyStacking()
{
    onTop_ = BarPreferences(model_).staysOnTop();
    placement_->setStayOnTop(onTop_);
}

void BarLook::updateSpokenNames()
{
    for (BarButton* shown : buttons_)
        shown->setSpokenName(ButtonStore(model_, shown->number()).spokenName());
}
