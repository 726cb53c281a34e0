// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// One line of the bar's context menu, written once: its object name, its caption, whether its
// command acts on the bar or on the button the menu was opened on, and what runs it. A
// separator and a submenu are lines too.
struct MenuLine {
    enum class Kind { Command, Separator, Submenu };
    enum class Acts { OnBar, OnButton };

    Kind kind = Kind::Command;
    const char* name = "";
    // The caption's English text, translated in the context "BarMenu".
    const char* caption = "";
    Acts acts = Acts::OnBar;
    // The command, given the menu's button (1 to 10).
    std::function<void(int button)> run;
    // A submenu's lines.
    std::vector<MenuLine> lines;

    static MenuLine command(const char* name, const char* caption, Acts acts, std::function<void(int)> run)
    {
        return {Kind::Command, name, caption, acts, std::move(run), {}};
    }
    static MenuLine separator(const char* name) { return {Kind::Separator, name, "", Acts::OnBar, {}, {}}; }
    static MenuLine submenu(const char* name, const char* caption, std::vector<MenuLine> lines)
    {
        return {Kind::Submenu, name, caption, Acts::OnBar, {}, std::move(lines)};
    }
};

// A command that a key starts on a control of the bar, written once beside the menu's lines: its
// name, the controls it acts on, its keys, whether a held key runs it again, and what runs it,
// given which of the controls has the focus (counted from 1, so a button's number).
struct KeyLine {
    enum class Held { Once, Repeats };

    const char* name = "";
    std::vector<QWidget*> controls;
    QList<QKeySequence> keys;
    Held held = Held::Once;
    std::function<void(int control)> run;
};

// Each line as one QAction of all its controls, named as the line, its keys the shortcuts
// while one of them has the focus, acting for that one; each runs guarded, its error shown in the error box. While a
// menu is open or a modal window blocks the bar, none runs: the focus may stay on the bar's
// control then, and the keys are the menu's, or go on to the window the user is in.
class KeyActions : public QObject {
    Q_OBJECT
public:
    KeyActions(QWidget* bar, const std::vector<KeyLine>& lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QAction*> actions_;
};

// The context menu `PopupMenu1` of the ten buttons, made from its lines (a QAction for each
// command, named as the line) when first opened, since the bar shows sooner without it, and the
// button it was last opened on. A command that acts on a button runs for that button only, and
// not at all before the menu was ever opened on one; each runs guarded, its error shown in the
// error box.
class BarMenu : public QObject {
    Q_OBJECT
public:
    BarMenu(QWidget* bar, std::vector<MenuLine> lines);

    QMenu* menu();
    // Whether the menu was last opened from the keyboard.
    bool openedByKeyboard() const { return byKeyboard_; }

    // Opens the menu for a button at a place on the screen. From the keyboard, its first
    // command is ready for the keyboard. A menu already open stays as it is.
    void openFor(int button, QPoint globalPosition, bool byKeyboard);

private:
    void addLines(QMenu* menu, const std::vector<MenuLine>& lines);
    void run(const MenuLine& line);

    QWidget* bar_;
    const std::vector<MenuLine> lines_;
    QMenu* menu_ = nullptr;
    int button_ = 0;
    bool byKeyboard_ = false;
};
