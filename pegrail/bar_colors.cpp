// Colours of the buttons and of the bar's background.
#include "bar.h"

#include <QColorDialog>

// Returns false on cancel and leaves both chosen and lastColor_ untouched, so callers must stop
// there. The dialog is made on first use, owned by the bar and kept for later calls.
bool Bar::pickColor(StoredColor& chosen)
{
    if (!colorDialog_) {
        colorDialog_ = new QColorDialog(this);
        colorDialog_->setObjectName(QStringLiteral("ColorDialog1"));
        colorDialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    // The dialog opens on the colour it returned last in this run, whichever command asked.
    colorDialog_->setCurrentColor(lastColor_);
    if (colorDialog_->exec() != QDialog::Accepted)
        return false;
    lastColor_ = colorDialog_->selectedColor();
    chosen = storedColor(lastColor_);
    return true;
}

void Bar::colorAllButtons()
{
    StoredColor chosen = 0;
    if (!pickColor(chosen))
        return;
    settings_.write(Section::Color, Key::Buttons, colorText(chosen));
    // The all-buttons colour wins on every button, after a restart too.
    for (int b = 1; b <= ButtonCount; ++b)
        settings_.write(Section::SingleColor, Key::number(b), QByteArray());
    // The panels are painted from what the settings now hold, not from the picked value. A text of
    // two characters or fewer paints nothing.
    const QString stored = settings_.read(Section::Color, Key::Buttons, Capacity::Color);
    if (stored.size() > 2)
        for (int b = 1; b <= ButtonCount; ++b)
            paintPanel(b, stored);
}

void Bar::colorSingleButton()
{
    // Checked before the dialog opens, so nobody picks a colour that has no button to go to.
    const int b = menuButton();
    if (b == 0)
        return;
    StoredColor chosen = 0;
    if (!pickColor(chosen))
        return;
    const QString text = colorText(chosen);
    // Stored before painting: if the write throws, the panel keeps its old colour.
    settings_.write(Section::SingleColor, Key::number(b), text);
    paintPanel(b, text);
}

void Bar::colorTable()
{
    StoredColor chosen = 0;
    if (!pickColor(chosen))
        return;
    settings_.write(Section::Color, Key::Table, colorText(chosen));
    const QString stored = settings_.read(Section::Color, Key::Table, Capacity::Color);
    if (stored.size() > 2)
        paintTable(stored);
}

// Gives each button an entry of its own holding the face colour, where colorAllButtons empties
// those entries. lastColor_ is not changed, so the dialog still opens on the last picked colour.
void Bar::restoreDefaultColors()
{
    const QString face = colorText(ButtonFaceColor);
    for (int b = 1; b <= ButtonCount; ++b) {
        settings_.write(Section::SingleColor, Key::number(b), face);
        paintPanel(b, face);
    }
    settings_.write(Section::Color, Key::Buttons, face);
    settings_.write(Section::Color, Key::Table, face);
    paintTable(face);
}
