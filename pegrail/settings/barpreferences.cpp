// SPDX-License-Identifier: MIT
#include "barpreferences.h"

#include "integertext.h"
#include "settings.h"
#include "settingsmodel.h"
#include "settingsrules.h"

// Turns the bar's settings into typed values and back through one settings file, leaving to
// SettingsRules the question of which texts count as set. The colour and stacking setters write
// first and tell the model last, so a write that raises leaves the model untold. The model and its
// file are held by reference and must outlive this object.
BarPreferences::BarPreferences(const SettingsModel& model)
    : model_(model)
    , file_(model.file())
{
}

QString BarPreferences::color(const char* section, const QByteArray& key) const
{
    const QString text = file_.read(section, key, Capacity::Color);
    // A text that the rules do not accept as a colour is returned as unset, so callers need no
    // check of their own.
    return SettingsRules::namesColor(text) ? text : QString();
}

StoredColors BarPreferences::colors() const
{
    StoredColors colors;
    colors.buttons = color(Section::Color, Key::Buttons);
    // Buttons count from 1 and the array from 0: the colour of button 10 goes to single[9].
    for (int b = 1; b <= ButtonCount; ++b)
        colors.single[size_t(b - 1)] = color(Section::SingleColor, Key::number(b));
    colors.table = color(Section::Color, Key::Table);
    return colors;
}

void BarPreferences::setAllButtonsColor(StoredColor color) const
{
    file_.write(Section::Color, Key::Buttons, colorText(color));
    for (int b = 1; b <= ButtonCount; ++b)
        file_.write(Section::SingleColor, Key::number(b), QByteArray());
    // Told once, after all eleven writes, so that a listener reading the file finds the new
    // colours together.
    model_.tellColorsWritten();
}

void BarPreferences::setSingleColor(int button, StoredColor color) const
{
    file_.write(Section::SingleColor, Key::number(button), colorText(color));
    model_.tellColorsWritten();
}

void BarPreferences::setTableColor(StoredColor color) const
{
    file_.write(Section::Color, Key::Table, colorText(color));
    model_.tellColorsWritten();
}

void BarPreferences::restoreDefaultColors() const
{
    for (int b = 1; b <= ButtonCount; ++b)
        file_.write(Section::SingleColor, Key::number(b), colorText(ButtonFaceColor));
    file_.write(Section::Color, Key::Buttons, colorText(ButtonFaceColor));
    file_.write(Section::Color, Key::Table, colorText(ButtonFaceColor));
    model_.tellColorsWritten();
}

bool BarPreferences::staysOnTop() const
{
    return SettingsRules::keepsOnTop(file_.read(Section::FormStyle, Key::StayOnTop, Capacity::FormStyle));
}

void BarPreferences::setStaysOnTop(bool onTop) const
{
    file_.write(Section::FormStyle, Key::StayOnTop, onTop ? QByteArray(StayOnTopYes) : QByteArray());
    model_.tellStackingWritten();
}

SavedCoordinate BarPreferences::coordinate(const char* key) const
{
    SavedCoordinate coordinate;
    const QString text = file_.read(Section::Pos, key, Capacity::Pos);
    coordinate.saved = SettingsRules::savesCoordinate(text);
    // With nothing saved, value and problem both stay empty, which sets this case apart from a
    // text that fails to convert.
    if (!coordinate.saved)
        return coordinate;
    try {
        coordinate.value = integerFromText(text);
    } catch (const ConversionError& error) {
        // The error ends here: saved stays true and value empty, so one bad coordinate does not
        // keep savedPlace from returning the other.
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
    file_.write(Section::Pos, Key::Top, QByteArray::number(topLeft.y()));
    file_.write(Section::Pos, Key::Left, QByteArray::number(topLeft.x()));
}
