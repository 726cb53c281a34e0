// SPDX-License-Identifier: MIT
#include "barmenu.h"

#include "application.h"

#include <QAction>
#include <QMenu>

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
