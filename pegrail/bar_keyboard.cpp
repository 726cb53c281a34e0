// Keyboard use of the bar: focus among the buttons and the exit icon, Return and Space as a
// left click, the Menu key and Shift+F10 for the menu, and the program list by keyboard.
#include "bar_keyboard.h"

#include "application.h"
#include "bar.h"
#include "imagecontrol.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>

BarKeyboard::BarKeyboard(Bar* bar)
    : QObject(bar)
    , bar_(bar)
{
    for (int b = 1; b <= ButtonCount; ++b)
        controls_.push_back(bar->buttonImage(b));
    controls_.push_back(bar->exitIcon_);
    for (size_t i = 0; i < controls_.size(); ++i) {
        ImageControl* control = controls_[i];
        // Tab focus only: a click takes no focus, so the mouse sees no change.
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
        // The mark is drawn by the control's parent, around the control.
        control->parentWidget()->installEventFilter(this);
        if (i > 0)
            QWidget::setTabOrder(controls_[i - 1], control);
    }
    // Any mouse press on the bar hides the mark again.
    bar->positionIcon_->installEventFilter(this);
    bar->hideStrip_->installEventFilter(this);
    bar->listPanel_->installEventFilter(this);
    bar->installEventFilter(this);
    // The bar itself holds the focus until Tab or an arrow key moves it to a button, so that
    // the first Tab lands on button 1.
    bar->setFocus(Qt::OtherFocusReason);
}

int BarKeyboard::indexOf(const QObject* control) const
{
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == control)
            return int(i);
    return -1;
}

ImageControl* BarKeyboard::focusedControl() const
{
    const int index = indexOf(QApplication::focusWidget());
    return index < 0 ? nullptr : controls_[size_t(index)];
}

bool BarKeyboard::markShown() const
{
    return keyboardInUse_ && focusedControl() != nullptr;
}

void BarKeyboard::setKeyboardInUse(bool inUse)
{
    if (keyboardInUse_ == inUse)
        return;
    keyboardInUse_ = inUse;
    if (ImageControl* focused = focusedControl())
        focused->parentWidget()->update();
}

bool BarKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (watched == watchedList_)
            return handleListKey(key);
        if (watched == bar_ || indexOf(watched) >= 0)
            return handleKey(static_cast<QWidget*>(watched), key);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched != bar_->listPanel_) {
            setKeyboardInUse(false);
            menuByKeyboard_ = false;
        }
        break;
    case QEvent::ContextMenu: {
        // A context menu asked for from the keyboard (or by a screen reader) on a button.
        const auto* request = static_cast<const QContextMenuEvent*>(event);
        const int index = indexOf(watched);
        if (request->reason() == QContextMenuEvent::Keyboard && index >= 0 && index < ButtonCount) {
            openMenuFor(index + 1);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (indexOf(watched) >= 0)
            static_cast<QWidget*>(watched)->parentWidget()->update();
        break;
    case QEvent::Paint:
        if (markShown() && focusedControl()->parentWidget() == watched) {
            // The parent paints itself first (a panel its raised edge), then the mark on top.
            watched->event(event);
            paintMark(static_cast<QWidget*>(watched));
            return true;
        }
        break;
    case QEvent::Show:
        if (watched == bar_->listPanel_)
            listShown();
        break;
    case QEvent::Hide:
        if (watched == bar_->listPanel_)
            listHidden();
        break;
    default:
        break;
    }
    return false;
}

bool BarKeyboard::handleKey(QWidget* watched, const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const int index = indexOf(watched);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        setKeyboardInUse(true);
        moveFocus(key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? -1 : 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        setKeyboardInUse(true);
        moveFocus(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setKeyboardInUse(true);
        moveFocus(1);
        return true;
    case Qt::Key_Home:
        setKeyboardInUse(true);
        focusControl(0);
        return true;
    case Qt::Key_End:
        setKeyboardInUse(true);
        focusControl(int(controls_.size()) - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (index < 0 || modifiers != Qt::NoModifier)
            return false;
        setKeyboardInUse(true);
        // A held key does not launch again and again.
        if (!key->isAutoRepeat())
            Q_EMIT controls_[size_t(index)]->clicked();
        return true;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        if (key->key() == Qt::Key_F10 && modifiers != Qt::ShiftModifier)
            return false;
        if (index < 0 || index >= ButtonCount)
            return false;
        openMenuFor(index + 1);
        return true;
    default:
        return false;
    }
}

void BarKeyboard::moveFocus(int step)
{
    const int count = int(controls_.size());
    const int index = indexOf(QApplication::focusWidget());
    // From the bar itself, forward lands on the first button and back on the last control.
    if (index < 0)
        focusControl(step > 0 ? 0 : count - 1);
    else
        focusControl((index + step + count) % count);
}

void BarKeyboard::focusControl(int index)
{
    controls_[size_t(index)]->setFocus(Qt::TabFocusReason);
}

void BarKeyboard::openMenuFor(int b)
{
    if (bar_->menu_->isVisible())
        return;
    setKeyboardInUse(true);
    menuByKeyboard_ = true;
    // Below the button, as a menu opened from the keyboard is placed; the menu's commands act
    // on this button exactly as after a right click on it.
    const QFrame* panel = bar_->buttonPanel(b);
    bar_->openMenu(b, panel->mapToGlobal(QPoint(0, panel->height())));
    const QList<QAction*> actions = bar_->menu_->actions();
    if (!actions.isEmpty())
        bar_->menu_->setActiveAction(actions.first());
}

void BarKeyboard::paintMark(QWidget* parent)
{
    // One pixel around the control, white under black dots, so that it shows on any colour.
    const QRect around = focusedControl()->geometry().adjusted(-1, -1, 0, 0);
    QPainter painter(parent);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(around);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(around);
}

void BarKeyboard::listShown()
{
    QListWidget* list = bar_->programListBox_;
    if (!list)
        return;
    if (watchedList_ != list) {
        watchedList_ = list;
        list->installEventFilter(this);
    }
    // Opened from the keyboard: the list takes the keyboard, with its first line (close
    // without deleting) current once the lines are filled in.
    if (!menuByKeyboard_)
        return;
    listByKeyboard_ = true;
    QMetaObject::invokeMethod(
        list,
        [this, list] {
            if (!listByKeyboard_ || !list->isVisible())
                return;
            list->setFocus(Qt::OtherFocusReason);
            if (list->currentRow() < 0 && list->count() > 0)
                list->setCurrentRow(0);
        },
        Qt::QueuedConnection);
}

void BarKeyboard::listHidden()
{
    if (!listByKeyboard_)
        return;
    listByKeyboard_ = false;
    // Back to the button whose programs were listed.
    const int b = bar_->menuButton();
    if (b > 0)
        bar_->buttonImage(b)->setFocus(Qt::OtherFocusReason);
}

bool BarKeyboard::handleListKey(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As a click on the current line: the first line closes the list, a position asks
        // whether to delete it.
        if (!key->isAutoRepeat())
            runGuarded([this] { bar_->deleteChosenPosition(); });
        return true;
    case Qt::Key_Escape:
        bar_->closeProgramList();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The list lies over the whole bar: the keyboard stays in it until it closes.
        return true;
    default:
        return false;
    }
}
