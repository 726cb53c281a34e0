// SPDX-License-Identifier: MIT
#include "barmenu.h"

#include <QAction>
#include <QMenu>

// Builds one context menu for the whole bar and reports each choice as a commandChosen signal
// carrying its BarCommand. Every item goes through the same helper, which ties caption, object
// name and command together. openFor records the button and the way of opening before the menu
// pops up, so both are in place when a choice arrives. The menu is a child of the bar and is
// deleted with it.
BarMenu::BarMenu(QWidget* bar)
    : QObject(bar)
    , menu_(new QMenu(bar))
{
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](QMenu* menu, const char* name, const char* caption, BarCommand command) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        // The command is captured by value, since the helper's parameters are gone when the action
        // fires.
        connect(action, &QAction::triggered, this, [this, command] { Q_EMIT commandChosen(command); });
    };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    item(menu_, "DeletePrograms1", "Delete Programs", BarCommand::DeletePrograms);
    separator(menu_, "N4");
    item(menu_, "AlwaysonTop1", "Always on Top", BarCommand::AlwaysOnTop);
    item(menu_, "ShowNormal1", "Show Normal", BarCommand::ShowNormal);
    separator(menu_, "N1");
    item(menu_, "Edit1", "Edit", BarCommand::Edit);
    item(menu_, "Sleep1", "Sleep", BarCommand::Sleep);
    separator(menu_, "N5");
    item(menu_, "About1", "About", BarCommand::About);
    item(menu_, "Help1", "Help", BarCommand::Help);
    separator(menu_, "N2");
    QMenu* properties = menu_->addMenu(QStringLiteral("Properties..."));
    properties->setObjectName(QStringLiteral("Properties1"));
    properties->menuAction()->setObjectName(QStringLiteral("Properties1"));
    item(properties, "ButtonColor1", "Button Color All", BarCommand::ButtonColor);
    item(properties, "SingleButtonColor1", "Single Button Color", BarCommand::SingleButtonColor);
    item(properties, "TableColor1", "Table Color", BarCommand::TableColor);
    item(properties, "DefaultColor1", "Default Color", BarCommand::DefaultColor);
    separator(properties, "N6");
    item(properties, "GroupIcon1", "Group Icon", BarCommand::GroupIcon);
    item(properties, "DeleteGroupIcon1", "Delete Group Icon", BarCommand::DeleteGroupIcon);
    separator(menu_, "N3");
    item(menu_, "Exit1", "Exit", BarCommand::Exit);
}

void BarMenu::openFor(int button, QPoint globalPosition, bool byKeyboard)
{
    // A request made while the menu is up is dropped, so the recorded button stays the one it was
    // opened for.
    if (menu_->isVisible())
        return;
    button_ = button;
    byKeyboard_ = byKeyboard;
    // popup returns at once; the choice comes later through the signal.
    menu_->popup(globalPosition);
    // Opened by key, the menu starts with its first item highlighted, ready for Return. constFirst
    // needs a list that is not empty.
    if (byKeyboard && !menu_->actions().isEmpty())
        menu_->setActiveAction(menu_->actions().constFirst());
}
