// SPDX-License-Identifier: MIT
#pragma once

#include "barnumbers.h"

#include <QObject>

#include <array>

class BarButton;
class BarPlacement;
class IconButton;
class ImageControl;
class QKeyEvent;
class QWidget;

// The bar by keyboard, for every control of it, in one place: Return and Enter press the buttons
// and the exit icon; the Menu key and Shift+F10 open a button's menu; Insert or + asks for a
// file to put on a button, as a drop would; Home, End and the arrow keys move the focus; the position icon's arrow keys move the bar; the hide strip's Return and
// Space hide it. The focus mark shows once a key moved the focus (Tab is Qt's: it goes round
// every control in the order they were made) and goes when a mouse button is pressed anywhere
// on the bar.
class BarKeyboard : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QWidget* bar = nullptr;
        ImageControl* positionIcon = nullptr;
        std::array<BarButton*, ButtonCount> buttons{};
        IconButton* exitIcon = nullptr;
        ImageControl* hideStrip = nullptr;
    };

    BarKeyboard(const Controls& controls, BarPlacement* placement);

Q_SIGNALS:
    // Insert or + on a button: the user wants to put a file on it.
    void fileForButtonRequested(int button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QWidget* control, QKeyEvent* event);
    bool positionIconKey(QKeyEvent* event);
    bool hideStripKey(QKeyEvent* event);
    bool buttonKey(IconButton* button, QKeyEvent* event);
    // Home, End and the arrows that move the focus, from control (none: from the bar itself).
    bool focusKey(QWidget* control, QKeyEvent* event);
    // Home or End: the first button or the exit icon.
    void focusEndOfBar(bool first);
    // The arrow keys go round the buttons, the exit icon and the hide strip; the position icon,
    // whose arrow keys move the bar, is reached by Tab. From no control, forward is button 1.
    void focusAlong(QWidget* from, bool forward);
    void showMark();
    void hideMark();

    Controls controls_;
    BarPlacement* placement_;
};
