// SPDX-License-Identifier: MIT
#include "colorcommands.h"

#include "barpreferences.h"
#include "settings.h"

#include <QColorDialog>

// Runs the colour commands: ask for a colour, store it through BarPreferences, then paint through
// the two callbacks. The three commands that ask go through pickColor, and a cancelled dialog
// neither writes nor paints. Each store comes before its paint, so a write that raises ends the
// command before that colour is shown.
ColorCommands::ColorCommands(QWidget* dialogParent, const BarPreferences& preferences, PaintButton paintButton,
                             PaintTable paintTable)
    : dialogParent_(dialogParent)
    , preferences_(preferences)
    , paintButton_(std::move(paintButton))
    , paintTable_(std::move(paintTable))
{
}

bool ColorCommands::pickColor(StoredColor& chosen)
{
    if (!dialog_) {
        dialog_ = new QColorDialog(dialogParent_);
        dialog_->setObjectName(QStringLiteral("ColorDialog1"));
        dialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    // lastColor_ changes only on acceptance, so a colour tried in a cancelled dialog is not
    // offered next time.
    dialog_->setCurrentColor(lastColor_);
    if (dialog_->exec() != QDialog::Accepted)
        return false;
    lastColor_ = dialog_->selectedColor();
    chosen = storedColor(lastColor_);
    return true;
}

void ColorCommands::colorAllButtons()
{
    StoredColor chosen = 0;
    if (!pickColor(chosen))
        return;
    preferences_.setButtonsColor(chosen);
    // The all-buttons colour wins on every button, after a restart too.
    preferences_.clearSingleColors();
    // What is painted is what the file holds now.
    const QString stored = preferences_.buttonsColor();
    // An empty text means that no usable colour was read back; the buttons then keep their paint.
    if (stored.isEmpty())
        return;
    const StoredColor color = colorFromText(stored);
    for (int b = 1; b <= ButtonCount; ++b)
        paintButton_(b, color);
}

void ColorCommands::colorSingleButton(int button)
{
    StoredColor chosen = 0;
    if (!pickColor(chosen))
        return;
    preferences_.setSingleColor(button, chosen);
    // Painted from the picked value, without the read-back of the other two commands that ask.
    paintButton_(button, chosen);
}

void ColorCommands::colorTable()
{
    StoredColor chosen = 0;
    if (!pickColor(chosen))
        return;
    preferences_.setTableColor(chosen);
    const QString stored = preferences_.tableColor();
    if (!stored.isEmpty())
        paintTable_(colorFromText(stored));
}

void ColorCommands::restoreDefaultColors()
{
    for (int b = 1; b <= ButtonCount; ++b) {
        // The single keys receive the button face as a value here, whereas colorAllButtons empties
        // them.
        preferences_.setSingleColor(b, ButtonFaceColor);
        paintButton_(b, ButtonFaceColor);
    }
    preferences_.setButtonsColor(ButtonFaceColor);
    preferences_.setTableColor(ButtonFaceColor);
    paintTable_(ButtonFaceColor);
}
