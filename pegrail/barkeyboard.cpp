// SPDX-License-Identifier: MIT
#include "barkeyboard.h"

#include "application.h"
#include "barbutton.h"
#include "barplacement.h"
#include "iconbutton.h"
#include "imagecontrol.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

// Turns keys into focus moves along the bar and into placement calls. Keys for the position icon
// and the hide strip are caught by an event filter, and those that reach the bar come in through
// barKey; whatever has no special meaning there ends in focusKey. Whether the mark shows hangs on
// one shared flag, the bar's WA_KeyboardFocusChange attribute, which showMark sets and
// noteMouseUse clears. The controls must exist before this object is made.
BarKeyboard::BarKeyboard(const Controls& controls, BarPlacement* placement)
    : QObject(controls.bar)
    , controls_(controls)
    , placement_(placement)
{
    for (ImageControl* control : {controls_.positionIcon, controls_.hideStrip}) {
        // With TabFocus a click on either control leaves the focus where it was.
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
    }
}

void BarKeyboard::showMark()
{
    // Qt sets this attribute itself for Tab, Backtab and shortcuts; focus moved by arrows, Home or
    // End needs it set by hand.
    controls_.bar->setAttribute(Qt::WA_KeyboardFocusChange);
    controls_.bar->update();
}

void BarKeyboard::focusEndOfBar(bool first)
{
    if (first)
        controls_.buttons.front()->setFocus(Qt::TabFocusReason);
    else
        controls_.exitIcon->setFocus(Qt::TabFocusReason);
    showMark();
}

void BarKeyboard::focusAlong(QWidget* from, bool forward)
{
    std::vector<QWidget*> ring(controls_.buttons.begin(), controls_.buttons.end());
    ring.push_back(controls_.exitIcon);
    ring.push_back(controls_.hideStrip);
    const qsizetype count = qsizetype(ring.size());
    const auto at = std::find(ring.begin(), ring.end(), from);
    // Going back adds count - 1 so that the remainder is never negative: with 12 entries, back
    // from button 1 is (0 + 11) % 12 = 11, the hide strip. A control outside the ring, or null,
    // starts at entry 0 going forward and at the last going back.
    const qsizetype next = at == ring.end() ? (forward ? 0 : count - 1)
                                            : ((at - ring.begin()) + (forward ? 1 : count - 1)) % count;
    ring[size_t(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    showMark();
}

bool BarKeyboard::showsFocusMark(const QWidget* control) const
{
    return control->hasFocus() && controls_.bar->testAttribute(Qt::WA_KeyboardFocusChange);
}

void BarKeyboard::noteMouseUse()
{
    QWidget* bar = controls_.bar;
    if (!bar->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    bar->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // The parent is repainted because the mark lies on it, outside the focused control.
    if (QWidget* focused = bar->focusWidget(); focused && focused->parentWidget())
        focused->parentWidget()->update();
}

bool BarKeyboard::barKey(QKeyEvent* event)
{
    return focusKey(nullptr, event);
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

bool BarKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != controls_.positionIcon && watched != controls_.hideStrip)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Their focus marks lie on the bar.
        controls_.bar->update();
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        return watched == controls_.positionIcon ? positionIconKey(key) : hideStripKey(key);
    }
    default:
        return false;
    }
}

bool BarKeyboard::positionIconKey(QKeyEvent* event)
{
    // Shift+Left gives a delta of (-10, 0), a plain Left (-1, 0).
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint delta;
    switch (event->key()) {
    case Qt::Key_Left:
        delta = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        delta = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        delta = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        delta = QPoint(0, step);
        break;
    default:
        return focusKey(controls_.positionIcon, event);
    }
    // With Ctrl or Alt held, an arrow does nothing here: it is not a move.
    if ((event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier)
        runGuarded([this, delta] { placement_->nudge(delta); });
    // The arrow counts as used even when nothing moved, so it does not travel on to the parent as
    // a focus key.
    return true;
}

bool BarKeyboard::hideStripKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Keypad Enter carries KeypadModifier, so that one is masked out. Repeats of a held key
        // are refused, so one press hides once.
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || event->isAutoRepeat())
            return false;
        runGuarded([this] { placement_->hideByStrip(); });
        return true;
    default:
        return focusKey(controls_.hideStrip, event);
    }
}
