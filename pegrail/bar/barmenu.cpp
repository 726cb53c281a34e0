// SPDX-License-Identifier: MIT
#include "bar/barmenu.h"

#include "common/application.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

KeyActions::KeyActions(QWidget* bar, const std::vector<KeyLine>& lines)
    : QObject(bar)
{
    bar->installEventFilter(this);
    for (const KeyLine& line : lines) {
        // One action serves every control of its line: a shortcut of the widget's context acts
        // where any widget it was added to has the focus.
        auto* action = new QAction(bar);
        action->setObjectName(QString::fromLatin1(line.name));
        action->setShortcuts(line.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setAutoRepeat(line.held == KeyLine::Held::Repeats);
        connect(action, &QAction::triggered, bar, [run = line.run, controls = line.controls] {
            // An open menu has the keyboard, though the focus stays on the control under it.
            if (QApplication::activePopupWidget())
                return;
            const auto focused = std::find(controls.begin(), controls.end(), QApplication::focusWidget());
            if (focused != controls.end())
                runGuarded([&] { run(int(focused - controls.begin()) + 1); });
        });
        for (QWidget* control : line.controls)
            control->addAction(action);
        actions_.push_back(action);
    }
}

bool KeyActions::eventFilter(QObject*, QEvent* event)
{
    // Shown again, the bar may be a fresh native window, which was never told it is free.
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked || type == QEvent::Show) {
        const bool free = type == QEvent::WindowUnblocked || (type == QEvent::Show && !QGuiApplication::modalWindow());
        for (QAction* action : actions_)
            action->setEnabled(free);
    }
    return false;
}

// Builds a QMenu tree from a list of lines when it is first asked for, and keeps it for later
// openings. openFor records the button before showing the menu, and a triggered action reaches
// run, which hands that button to the line's function.
BarMenu::BarMenu(QWidget* bar, std::vector<MenuLine> lines)
    : QObject(bar)
    , bar_(bar)
    , lines_(std::move(lines))
{
}

QMenu* BarMenu::menu()
{
    // Made when first wanted: the bar shows sooner without it.
    if (!menu_) {
        menu_ = new QMenu(bar_);
        menu_->setObjectName(QStringLiteral("PopupMenu1"));
        addLines(menu_, lines_);
    }
    return menu_;
}

void BarMenu::addLines(QMenu* menu, const std::vector<MenuLine>& lines)
{
    for (const MenuLine& line : lines) {
        const QString name = QString::fromLatin1(line.name);
        switch (line.kind) {
        case MenuLine::Kind::Separator:
            menu->addSeparator()->setObjectName(name);
            break;
        case MenuLine::Kind::Submenu: {
            QMenu* submenu = menu->addMenu(tr(line.caption));
            submenu->setObjectName(name);
            submenu->menuAction()->setObjectName(name);
            // Submenus may nest to any depth, since each level is filled by the same method.
            addLines(submenu, line.lines);
            break;
        }
        case MenuLine::Kind::Command: {
            QAction* action = menu->addAction(tr(line.caption));
            action->setObjectName(name);
            connect(action, &QAction::triggered, this, [this, line] { run(line); });
            break;
        }
        }
    }
}

void BarMenu::run(const MenuLine& line)
{
    // A command for a button acts on the button the menu was opened on, and on no other.
    if (line.acts == MenuLine::Acts::OnButton && button_ == 0)
        return;
    // A bar command still runs when no button was recorded, and then receives 0.
    runGuarded([&] { line.run(button_); });
}

void BarMenu::openFor(int button, QPoint globalPosition, bool byKeyboard)
{
    QMenu* shown = menu();
    // Returning before button_ changes keeps an open menu tied to its button: opened on 3 and
    // requested for 5, it still acts on 3.
    if (shown->isVisible())
        return;
    button_ = button;
    byKeyboard_ = byKeyboard;
    shown->popup(globalPosition);
    // popup returns without waiting for a choice, so the first action can be made active here.
    if (byKeyboard && !shown->actions().isEmpty())
        shown->setActiveAction(shown->actions().constFirst());
}
