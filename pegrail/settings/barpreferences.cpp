// SPDX-License-Identifier: MIT
#include "settings/barpreferences.h"

#include "common/integertext.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "settings/settingsrules.h"

// Turns the bar's colours, stay-on-top choice and position into settings texts and back. Getters
// read through model_ and check or convert the text they get; setters hand model_.write all their
// keys in one list.
BarPreferences::BarPreferences(SettingsModel& model)
    : model_(model)
{
}

QString BarPreferences::color(const char* section, const QByteArray& key) const
{
    const QString text = model_.read(section, key, Capacity::Color);
    // Text that names no colour comes back as a null string, so callers need not check it again.
    return SettingsRules::namesColor(text) ? text : QString();
}

StoredColors BarPreferences::colors() const
{
    StoredColors colors;
    colors.buttons = color(Section::Color, Key::Buttons);
    // Keys count from 1 and the array from 0: button 10 fills single[9].
    for (int b = 1; b <= ButtonCount; ++b)
        colors.single[size_t(b - 1)] = color(Section::SingleColor, Key::number(b));
    colors.table = color(Section::Color, Key::Table);
    return colors;
}

void BarPreferences::setAllButtonsColor(StoredColor color) const
{
    QList<KeyValue> values{{Section::Color, Key::Buttons, colorText(color).toUtf8()}};
    // Blanks each button's own entry along with the common colour, so no earlier single colour
    // stays stored.
    for (int b = 1; b <= ButtonCount; ++b)
        values.append({Section::SingleColor, Key::number(b), QByteArray()});
    model_.write(values);
}

void BarPreferences::setSingleColor(int button, StoredColor color) const
{
    model_.write({{Section::SingleColor, Key::number(button), colorText(color).toUtf8()}});
}

void BarPreferences::setTableColor(StoredColor color) const
{
    model_.write({{Section::Color, Key::Table, colorText(color).toUtf8()}});
}

void BarPreferences::restoreDefaultColors() const
{
    QList<KeyValue> values;
    // Unlike setAllButtonsColor, this stores the face colour itself under each button's key.
    for (int b = 1; b <= ButtonCount; ++b)
        values.append({Section::SingleColor, Key::number(b), colorText(ButtonFaceColor).toUtf8()});
    values.append({Section::Color, Key::Buttons, colorText(ButtonFaceColor).toUtf8()});
    values.append({Section::Color, Key::Table, colorText(ButtonFaceColor).toUtf8()});
    model_.write(values);
}

bool BarPreferences::staysOnTop() const
{
    return SettingsRules::keepsOnTop(model_.read(Section::FormStyle, Key::StayOnTop, Capacity::FormStyle));
}

void BarPreferences::setStaysOnTop(bool onTop) const
{
    // Off is stored as an empty value, not as a word of its own.
    model_.write({{Section::FormStyle, Key::StayOnTop, onTop ? QByteArray(StayOnTopYes) : QByteArray()}});
}

SavedCoordinate BarPreferences::coordinate(const char* key) const
{
    SavedCoordinate coordinate;
    const QString text = model_.read(Section::Pos, key, Capacity::Pos);
    coordinate.saved = SettingsRules::savesCoordinate(text);
    if (!coordinate.saved)
        return coordinate;
    try {
        coordinate.value = integerFromText(text);
    } catch (const ConversionError& error) {
        // saved stays true here and value keeps its initial content, so check problem before using
        // value.
        coordinate.problem = QString::fromStdString(error.what());
    }
    return coordinate;
}

SavedPlace BarPreferences::savedPlace() const
{
    // Top comes first; both are SavedCoordinate, so the compiler would not notice a swap.
    return {coordinate(Key::Top), coordinate(Key::Left)};
}

void BarPreferences::savePlace(QPoint topLeft) const
{
    // A corner at x 30, y 200 stores Top as 200 and Left as 30.
    model_.write({{Section::Pos, Key::Top, QByteArray::number(topLeft.y())},
                  {Section::Pos, Key::Left, QByteArray::number(topLeft.x())}});
}
