// SPDX-License-Identifier: MIT
#include "commands/colorcommands.h"

#include "settings/barpreferences.h"

#include <QColorDialog>

// Each choosing command runs the shared dialog and writes through a short-lived BarPreferences
// over the model only when a colour was accepted. Nothing is painted here. A cancelled dialog
// leaves both the stored colours and the remembered one as they were.
ColorCommands::ColorCommands(QWidget* dialogParent, SettingsModel& model)
    : dialogParent_(dialogParent)
    , model_(model)
{
}

bool ColorCommands::pickColor(StoredColor& chosen)
{
    if (!dialog_) {
        dialog_ = new QColorDialog(dialogParent_);
        dialog_->setObjectName(QStringLiteral("ColorDialog1"));
        dialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    // Set on each call because the dialog is kept between commands and could otherwise reopen on a
    // colour from a cancelled run.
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
    if (pickColor(chosen))
        BarPreferences(model_).setAllButtonsColor(chosen);
}

void ColorCommands::colorSingleButton(int button)
{
    StoredColor chosen = 0;
    if (pickColor(chosen))
        BarPreferences(model_).setSingleColor(button, chosen);
}

void ColorCommands::colorTable()
{
    StoredColor chosen = 0;
    if (pickColor(chosen))
        BarPreferences(model_).setTableColor(chosen);
}

void ColorCommands::restoreDefaultColors()
{
    BarPreferences(model_).restoreDefaultColors();
}
