// SPDX-License-Identifier: MIT
#include "barkeyboard.h"

#include "application.h"
#include "barbutton.h"
#include "barplacement.h"
#include "edgehider.h"
#include "iconbutton.h"
#include "imagecontrol.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace {

Qt::KeyboardModifiers modifiersOf(const QKeyEvent* event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

} // namespace

BarKeyboard::BarKeyboard(const Controls& controls, BarPlacement* placement)
    : QObject(controls.bar)
    , controls_(controls)
    , placement_(placement)
{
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
    case QEvent::KeyPress:
        return keyPressed(control, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool BarKeyboard::keyPressed(QWidget* control, QKeyEvent* event)
{
    if (control == controls_.bar)
        return focusKey(nullptr, event);
    if (control == controls_.positionIcon)
        return positionIconKey(event);
    if (control == controls_.hideStrip)
        return hideStripKey(event);
    return buttonKey(static_cast<IconButton*>(control), event);
}

bool BarKeyboard::buttonKey(IconButton* button, QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = modifiersOf(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier)
            return false;
        // A held key does not press again and again.
        if (!event->isAutoRepeat())
            button->click();
        return true;
    case Qt::Key_Space:
        // Qt presses the button while Space is down and clicks it at the release; with a
        // modifier held, Space is no press.
        return modifiers != Qt::NoModifier;
    case Qt::Key_Insert:
    case Qt::Key_Plus:
        if (auto* onBar = qobject_cast<BarButton*>(button); onBar && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
            if (!event->isAutoRepeat())
                Q_EMIT fileForButtonRequested(onBar->number());
            return true;
        }
        return false;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        if (auto* withMenu = qobject_cast<BarButton*>(button);
            withMenu && (event->key() == Qt::Key_Menu || modifiers == Qt::ShiftModifier)) {
            withMenu->requestMenu();
            return true;
        }
        return false;
    default:
        return focusKey(button, event);
    }
}

bool BarKeyboard::positionIconKey(QKeyEvent* event)
{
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
    if ((modifiersOf(event) & ~Qt::ShiftModifier) == Qt::NoModifier)
        runGuarded([this, delta] { placement_->nudge(delta); });
    return true;
}

bool BarKeyboard::hideStripKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (modifiersOf(event) != Qt::NoModifier || event->isAutoRepeat())
            return false;
        runGuarded([this] { placement_->hider().hideAtEdge(); });
        return true;
    default:
        return focusKey(controls_.hideStrip, event);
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
    const qsizetype next = at == ring.end() ? (forward ? 0 : count - 1)
                                            : ((at - ring.begin()) + (forward ? 1 : count - 1)) % count;
    ring[size_t(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    showMark();
}

void BarKeyboard::showMark()
{
    controls_.bar->setAttribute(Qt::WA_KeyboardFocusChange);
    controls_.bar->update();
}

void BarKeyboard::hideMark()
{
    QWidget* bar = controls_.bar;
    if (!bar->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    bar->setAttribute(Qt::WA_KeyboardFocusChange, false);
    if (QWidget* focused = bar->focusWidget(); focused && focused->parentWidget())
        focused->parentWidget()->update();
}
