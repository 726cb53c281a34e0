// Colours of the buttons and of the bar's background.
#include "tform1.h"

#include <QColorDialog>

// Blocks until the dialog closes. When it is cancelled, the result is false and both chosen and
// lastColor_ stay as they were.
bool TForm1::pickColor(TColor& chosen)
{
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    // The dialog opens on the colour it returned last in this run, whichever command asked.
    ColorDialog1->setCurrentColor(lastColor_);
    if (ColorDialog1->exec() != QDialog::Accepted)
        return false;
    lastColor_ = ColorDialog1->selectedColor();
    chosen = fromQColor(lastColor_);
    return true;
}

void TForm1::ButtonColor1Click()
{
    TColor chosen = 0;
    if (!pickColor(chosen))
        return;
    // applyColors paints the single colours after this shared one, so any left in the file would
    // cover it at the next start. An emptied entry is too short to count as set.
    settings_.write(Section::Color, Key::Buttons, ColorToString(chosen));
    // The all-buttons colour wins on every button, after a restart too.
    for (int b = 1; b <= ButtonCount; ++b)
        settings_.write(Section::SingleColor, Key::number(b), QByteArray());
    // The panels are painted from what the file gives back, not from the colour picked.
    const QString stored = settings_.read(Section::Color, Key::Buttons, Capacity::Color);
    if (stored.size() > 2)
        for (int b = 1; b <= ButtonCount; ++b)
            paintPanel(b, stored);
}

// The button is settled before the dialog opens, and without one nothing is asked or written.
void TForm1::SingleButtonColor1Click()
{
    const int b = menuButton();
    if (b == 0)
        return;
    TColor chosen = 0;
    if (!pickColor(chosen))
        return;
    const QString text = ColorToString(chosen);
    settings_.write(Section::SingleColor, Key::number(b), text);
    paintPanel(b, text);
}

void TForm1::TableColor1Click()
{
    TColor chosen = 0;
    if (!pickColor(chosen))
        return;
    settings_.write(Section::Color, Key::Table, ColorToString(chosen));
    const QString stored = settings_.read(Section::Color, Key::Table, Capacity::Color);
    if (stored.size() > 2)
        paintTable(stored);
}

// Needs no dialog. The single colours are written out as the button face, not emptied, so each
// button has its own entry until ButtonColor1Click clears it.
void TForm1::DefaultColor1Click()
{
    const QString face = ColorToString(ClBtnFace);
    for (int b = 1; b <= ButtonCount; ++b) {
        settings_.write(Section::SingleColor, Key::number(b), face);
        paintPanel(b, face);
    }
    settings_.write(Section::Color, Key::Buttons, face);
    settings_.write(Section::Color, Key::Table, face);
    paintTable(face);
}
