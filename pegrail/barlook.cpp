// SPDX-License-Identifier: MIT
#include "barlook.h"

#include "application.h"
#include "barbutton.h"
#include "barplacement.h"
#include "buttonstore.h"
#include "integertext.h"
#include "settings.h"
#include "settingswatcher.h"

#include <QWidget>

#include <optional>

BarLook::BarLook(QWidget* bar, const SettingsFile& file, const BarPreferences& preferences,
                 const std::array<BarButton*, 10>& buttons, BarPlacement* placement)
    : QObject(bar)
    , bar_(bar)
    , file_(file)
    , preferences_(preferences)
    , buttons_(buttons)
    , placement_(placement)
{
}

BarLook::~BarLook() = default;

void BarLook::applyAll()
{
    colors_ = preferences_.colors();
    applyColors(colors_, nullptr);
    for (int b = 1; b <= ButtonCount; ++b) {
        faces_[size_t(b - 1)] = ButtonStore(file_, b).face();
        applyFace(b, faces_[size_t(b - 1)]);
    }
    updateSpokenNames();
    onTop_ = preferences_.staysOnTop();
    placement_->setStayOnTop(onTop_);

    watcher_ = new SettingsWatcher(file_.path(), this);
    connect(watcher_, &SettingsWatcher::changed, this, &BarLook::follow);
}

void BarLook::follow()
{
    if (commandsRunning_ > 0) {
        changeWaiting_ = true;
        return;
    }
    changeWaiting_ = false;
    // An error box below runs an event loop of its own; a change it meets waits for this one.
    beginCommand();
    for (int b = 1; b <= ButtonCount; ++b) {
        const ButtonFace face = ButtonStore(file_, b).face();
        if (face == faces_[size_t(b - 1)])
            continue;
        faces_[size_t(b - 1)] = face;
        applyFace(b, face);
    }
    updateSpokenNames();
    const StoredColors colors = preferences_.colors();
    if (colors != colors_) {
        const StoredColors before = colors_;
        colors_ = colors;
        applyColors(colors, &before);
    }
    const bool onTop = preferences_.staysOnTop();
    if (onTop != onTop_) {
        onTop_ = onTop;
        placement_->setStayOnTop(onTop);
    }
    endCommand();
}

void BarLook::beginCommand()
{
    ++commandsRunning_;
}

void BarLook::endCommand()
{
    if (--commandsRunning_ == 0 && changeWaiting_)
        follow();
}

void BarLook::rememberButton(int b)
{
    const ButtonStore store(file_, b);
    faces_[size_t(b - 1)] = store.face();
    // A button's name depends on that button alone.
    button(b)->setSpokenName(store.spokenName());
}

void BarLook::rememberColors()
{
    colors_ = preferences_.colors();
}

void BarLook::rememberStacking()
{
    onTop_ = preferences_.staysOnTop();
}

void BarLook::applyFace(int b, const ButtonFace& face)
{
    // A group icon that cannot be shown is reported and counts as not set.
    if (runGuarded([&] { button(b)->showFace(face); }) || face.source != ButtonFace::Source::GroupIcon)
        return;
    runGuarded([&] { button(b)->showFace(ButtonStore(file_, b).programFace()); });
}

void BarLook::applyColors(const StoredColors& colors, const StoredColors* before)
{
    // A bad colour is reported when it first shows up; it counts as not set.
    const auto parsed = [](const QString& text, const QString* reported) -> std::optional<StoredColor> {
        std::optional<StoredColor> color;
        if (text.isEmpty())
            return color;
        const auto convert = [&] { color = colorFromText(text); };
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
    for (int b = 1; b <= ButtonCount; ++b)
        paintButton(b, single[size_t(b - 1)].value_or(all.value_or(ButtonFaceColor)));
    paintTable(table.value_or(ButtonFaceColor));
}

void BarLook::paintButton(int b, StoredColor color)
{
    button(b)->setColor(paintColor(color, button(b)->panel()->palette()));
}

void BarLook::paintTable(StoredColor color)
{
    QPalette own = bar_->palette();
    own.setColor(QPalette::Window, paintColor(color, own));
    bar_->setPalette(own);
}

void BarLook::updateSpokenNames()
{
    // Names come from the file as it is; a screen reader hears of each one that changed.
    for (BarButton* shown : buttons_)
        shown->setSpokenName(ButtonStore(file_, shown->number()).spokenName());
}
