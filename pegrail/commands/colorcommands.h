// SPDX-License-Identifier: MIT
#pragma once

#include "settings/colortext.h"

#include <QColor>

class QColorDialog;
class QWidget;
class SettingsModel;

// The four colour commands of the menu and the one colour dialog they share, which opens on
// the colour it returned last in this run, whichever command asked (black at first). They
// store the colours; the bar shows what the file then holds.
class ColorCommands {
public:
    ColorCommands(QWidget* dialogParent, SettingsModel& model);

    // "Button Color All": every button, and no single colour any more.
    void colorAllButtons();
    // "Single Button Color": one button.
    void colorSingleButton(int button);
    // "Table Color": the bar's background.
    void colorTable();
    // "Default Color": every colour back to the button face, without asking.
    void restoreDefaultColors();

private:
    bool pickColor(StoredColor& chosen);

    QWidget* dialogParent_;
    SettingsModel& model_;
    QColorDialog* dialog_ = nullptr;
    QColor lastColor_ = Qt::black;
};
