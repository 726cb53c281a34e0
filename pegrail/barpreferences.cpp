// SPDX-License-Identifier: MIT
#include "barpreferences.h"

#include "integertext.h"
#include "settings.h"
#include "settingsrules.h"

// Turns entries of the settings file into the bar's colours, stacking style and saved place, and
// writes them back. Colour texts pass through SettingsRules first, so one that names no colour
// comes back empty, just like an unset one. The object holds only a reference to the file, which
// must outlive it, so a getter called after a setter reads the file anew.
BarPreferences::BarPreferences(const SettingsFile& file)
    : file_(file)
{
}

QString BarPreferences::color(const char* section, const QByteArray& key) const
{
    const QString text = file_.read(section, key, Capacity::Color);
    return SettingsRules::namesColor(text) ? text : QString();
}

StoredColors BarPreferences::colors() const
{
    StoredColors colors;
    colors.buttons = buttonsColor();
    // Keys count buttons from 1, the array from 0: button 10 lands in single[9].
    for (int b = 1; b <= ButtonCount; ++b)
        colors.single[size_t(b - 1)] = color(Section::SingleColor, Key::number(b));
    colors.table = tableColor();
    return colors;
}

QString BarPreferences::buttonsColor() const
{
    return color(Section::Color, Key::Buttons);
}

QString BarPreferences::tableColor() const
{
    return color(Section::Color, Key::Table);
}

void BarPreferences::setButtonsColor(StoredColor color) const
{
    file_.write(Section::Color, Key::Buttons, colorText(color));
}

void BarPreferences::clearSingleColors() const
{
    // Each key is written on its own, so a write that raises leaves the later buttons with their
    // colours.
    for (int b = 1; b <= ButtonCount; ++b)
        file_.write(Section::SingleColor, Key::number(b), QByteArray());
}

void BarPreferences::setSingleColor(int button, StoredColor color) const
{
    file_.write(Section::SingleColor, Key::number(button), colorText(color));
}

void BarPreferences::setTableColor(StoredColor color) const
{
    file_.write(Section::Color, Key::Table, colorText(color));
}

bool BarPreferences::staysOnTop() const
{
    return SettingsRules::keepsOnTop(file_.read(Section::FormStyle, Key::StayOnTop, Capacity::FormStyle));
}

void BarPreferences::setStaysOnTop(bool onTop) const
{
    file_.write(Section::FormStyle, Key::StayOnTop, onTop ? QByteArray(StayOnTopYes) : QByteArray());
}

SavedCoordinate BarPreferences::coordinate(const char* key) const
{
    SavedCoordinate coordinate;
    const QString text = file_.read(Section::Pos, key, Capacity::Pos);
    // Settled before parsing: a saved text that is no integer keeps saved true, with value empty
    // and problem filled, which tells it apart from a missing one.
    coordinate.saved = SettingsRules::savesCoordinate(text);
    if (!coordinate.saved)
        return coordinate;
    try {
        coordinate.value = integerFromText(text);
    } catch (const ConversionError& error) {
        coordinate.problem = QString::fromStdString(error.what());
    }
    return coordinate;
}

SavedPlace BarPreferences::savedPlace() const
{
    return {coordinate(Key::Top), coordinate(Key::Left)};
}

void BarPreferences::savePlace(QPoint topLeft) const
{
    // Two separate writes: if the second raises, the new Top stands beside the old Left.
    file_.write(Section::Pos, Key::Top, QByteArray::number(topLeft.y()));
    file_.write(Section::Pos, Key::Left, QByteArray::number(topLeft.x()));
}
