#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class Bar;
class ImageControl;
class QWidget;

// Keyboard use of the bar. Tab and the arrow keys move among the ten buttons and the exit
// icon; Return or Space does what a left click does; the Menu key or Shift+F10 opens the
// context menu for the focused button, which the menu's commands then act on. A program list
// opened from such a menu takes the keyboard (Return picks a line, Escape closes it, Tab
// stays in it).
// The focus mark shows only while the keyboard is in use: a mouse press hides it again, so
// the bar looks to the mouse as it always did. Drops stay a mouse act.
class BarKeyboard : public QObject {
public:
    explicit BarKeyboard(Bar* bar);

    // Whether the focus mark is drawn (the keyboard is in use and one of the controls has focus).
    bool markShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QWidget* watched, const class QKeyEvent* key);
    bool handleListKey(const class QKeyEvent* key);
    void paintMark(QWidget* parent);
    void moveFocus(int step);
    void focusControl(int index);
    void openMenuFor(int b);
    void setKeyboardInUse(bool inUse);
    void listShown();
    void listHidden();
    // The index of a control in the focus order, or -1.
    int indexOf(const QObject* control) const;
    ImageControl* focusedControl() const;

    Bar* bar_;
    // Focus order: Image1 to Image10, then the exit icon.
    std::vector<ImageControl*> controls_;
    bool keyboardInUse_ = false;
    bool menuByKeyboard_ = false;
    bool listByKeyboard_ = false;
    QPointer<QWidget> watchedList_;
};
