// SPDX-License-Identifier: MIT
#pragma once

#include "colortext.h"

#include <QColor>

#include <functional>

class BarPreferences;
class QColorDialog;
class QWidget;

// The four colour commands of the menu and the one colour dialog they share, which opens on
// the colour it returned last in this run, whichever command asked (black at first).
class ColorCommands {
public:
    using PaintButton = std::function<void(int button, StoredColor color)>;
    using PaintTable = std::function<void(StoredColor color)>;

    ColorCommands(QWidget* dialogParent, const BarPreferences& preferences, PaintButton paintButton,
                  PaintTable paintTable);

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
    const BarPreferences& preferences_;
    PaintButton paintButton_;
    PaintTable paintTable_;
    QColorDialog* dialog_ = nullptr;
    QColor lastColor_ = Qt::black;
};
