// SPDX-License-Identifier: MIT
#include "bar/barkeyboard.h"

#include "bar/barbutton.h"
#include "bar/iconbutton.h"
#include "common/imagecontrol.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace {

// Looks at the key alone and not at the modifiers, so Ctrl+Left counts as an arrow too.
bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// The bar owns this object. The controls are copied and used at once without a check, so each
// pointer, all the buttons included, must be set before this is made.
BarKeyboard::BarKeyboard(const Controls& controls)
    : QObject(controls.bar)
    , controls_(controls)
{
    // Tab can reach these two pictures, while a mouse click on them does not take the focus.
    for (ImageControl* control : {controls_.positionIcon, controls_.hideStrip})
        control->setFocusPolicy(Qt::TabFocus);
    std::vector<QWidget*> watched{controls_.bar, controls_.positionIcon, controls_.exitIcon, controls_.hideStrip};
    watched.insert(watched.end(), controls_.buttons.begin(), controls_.buttons.end());
    for (QWidget* control : watched)
        control->installEventFilter(this);
}

bool BarKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    // The second press of a quick pair arrives as a double click instead of a press, so both kinds
    // hide the mark. The event still goes on to its control.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        hideMark();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A control's focus mark lies on its parent: the bar, or a button's panel.
        if (control != controls_.bar)
            control->parentWidget()->update();
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The position icon's arrows move the bar; with Ctrl or Alt held they are no move, and
        // they never move the focus.
        if (control == controls_.positionIcon && isArrow(key->key()))
            return true;
        // The bar itself counts as no control, so an arrow pressed there enters the ring at one of
        // its ends.
        return focusKey(control == controls_.bar ? nullptr : control, key);
    }
    default:
        return false;
    }
}

bool BarKeyboard::focusKey(QWidget* control, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusAlong(control, event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        focusEndOfBar(event->key() == Qt::Key_Home);
        return true;
    default:
        return false;
    }
}

// End stops at the exit icon, although the arrows go one step further, to the hide strip.
void BarKeyboard::focusEndOfBar(bool first)
{
    if (first)
        controls_.buttons.front()->setFocus(Qt::TabFocusReason);
    else
        controls_.exitIcon->setFocus(Qt::TabFocusReason);
    showMark();
}

// With ten buttons the ring has 12 places: 0 to 9 the buttons, 10 the exit icon, 11 the hide
// strip. Going back adds 11 instead of taking 1 away, so the sum is never negative: from button 1,
// (0 + 11) % 12 is the hide strip, and forward from there, (11 + 1) % 12 is button 1 again. A
// start outside the ring gives place 0 forward and 11 backward.
void BarKeyboard::focusAlong(QWidget* from, bool forward)
{
    std::vector<QWidget*> ring(controls_.buttons.begin(), controls_.buttons.end());
    ring.push_back(controls_.exitIcon);
    ring.push_back(controls_.hideStrip);
    const qsizetype count = qsizetype(ring.size());
    const auto at = std::find(ring.begin(), ring.end(), from);
    const qsizetype next
        = at == ring.end() ? (forward ? 0 : count - 1) : ((at - ring.begin()) + (forward ? 1 : count - 1)) % count;
    ring[size_t(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    showMark();
}

void BarKeyboard::showMark()
{
    // Qt sets this same window attribute when Tab moves the focus, so one flag serves both ways.
    controls_.bar->setAttribute(Qt::WA_KeyboardFocusChange);
    controls_.bar->update();
}

void BarKeyboard::hideMark()
{
    QWidget* bar = controls_.bar;
    // With no mark on screen a click causes no repaint here.
    if (!bar->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    bar->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // The focus stays where it is; only the parent that carries the mark is painted again. The bar
    // can hold the focus itself, and as a window it may have no parent.
    if (QWidget* focused = bar->focusWidget(); focused && focused->parentWidget())
        focused->parentWidget()->update();
}
