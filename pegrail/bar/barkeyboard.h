// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barnumbers.h"

#include <QObject>

#include <array>

class BarButton;
class IconButton;
class ImageControl;
class QKeyEvent;
class QWidget;

// Where the keyboard's focus goes on the bar: Home, End and the arrow keys move it, and the
// focus mark shows once a key moved it (Tab is Qt's: it goes round every control in the order
// they were made) and goes when a mouse button is pressed anywhere on the bar. The arrows go
// round all controls but the position icon, whose arrows are its own actions, and with Ctrl or
// Alt held do nothing there. What a key starts on a control is that control's action
// (Bar::keyLines).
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

    explicit BarKeyboard(const Controls& controls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
};
