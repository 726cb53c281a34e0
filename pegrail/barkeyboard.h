// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <array>

class BarButton;
class BarPlacement;
class IconButton;
class ImageControl;
class QKeyEvent;
class QWidget;

// The bar by keyboard: where Home, End and the arrow keys take the focus, the position icon's
// arrow keys (they move the bar), the hide strip's Return and Space (they hide it), and the
// focus mark, which shows once a key moved the focus and goes when a mouse button is pressed.
// Tab is Qt's: it goes round every control in the order they were made.
class BarKeyboard : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QWidget* bar = nullptr;
        ImageControl* positionIcon = nullptr;
        std::array<BarButton*, 10> buttons{};
        IconButton* exitIcon = nullptr;
        ImageControl* hideStrip = nullptr;
    };

    BarKeyboard(const Controls& controls, BarPlacement* placement);

    // Home or End: the first button or the exit icon.
    void focusEndOfBar(bool first);
    // The arrow keys go round the buttons, the exit icon and the hide strip; the position icon,
    // whose arrow keys move the bar, is reached by Tab. From no control, forward is button 1.
    void focusAlong(QWidget* from, bool forward);
    // A key that reached the bar itself, with no control focused; false when it is not the
    // keyboard's.
    bool barKey(QKeyEvent* event);
    // A mouse button went down on the bar: the keyboard's focus mark goes.
    void noteMouseUse();
    // The control has the focus, and a key moved it there.
    bool showsFocusMark(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool positionIconKey(QKeyEvent* event);
    bool hideStripKey(QKeyEvent* event);
    // Home, End and the arrows that move the focus, from control.
    bool focusKey(QWidget* control, QKeyEvent* event);
    void showMark();

    Controls controls_;
    BarPlacement* placement_;
};
