// SPDX-License-Identifier: MIT
#pragma once

#include "settings/barnumbers.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class BarButton;
class BarLook;
class BarCommands;
class BarKeyboard;
class BarMenu;
class BarPlacement;
class ButtonDrop;
class ColorCommands;
class GroupIconCommands;
class IconButton;
class ImageControl;
class ProgramList;
class QFrame;
class SettingsModel;
struct KeyLine;
struct MenuLine;

// The launcher bar: a borderless 290 by 27 strip with the position icon, ten buttons, the exit
// icon and the hide strip. It builds the strip and wires its parts: the buttons, the menu and
// its commands, the program list, the drop, the placement, the keyboard, and the look, which
// alone brings what the settings file says to the screen. Every part reads what it needs from
// the settings file and writes its changes at once; the bar keeps no copy of the file. Its
// window, `Form1`, bears the application title ("pegrail") for taskbars.
//
// The menu's lines (menuLines) write each command once: its caption, whether it acts on the
// menu's button, and what runs it. Beside them the keys' lines (keyLines): a button's Return and
// Enter launch it, the Menu key and Shift+F10 open its menu, Insert or + puts a file on it
// (chosen by BarCommands::chooseFileForButton, stored by ButtonDrop::assignFile as a drop of it
// there); the exit icon's Return and Enter close the bar; the position icon's arrows move it
// (BarPlacement::nudge, by 10 with Shift, saved as a drag); the hide strip's Return, Enter and
// Space hide it. A launch opens the button's programs in order (openFilesInOrder), then hides
// the bar.
//
// At start it seeds a missing settings file, or reports once one that cannot be read; the first
// look comes from one reading of the file. The controls show just after the window is mapped,
// the window icon, the hide strip's cursor and the spoken names after its first paint. Button 1
// holds the focus from the start.
class Bar : public QWidget {
    Q_OBJECT
public:
    // settingsPath serves every read, write and "Edit" of the run; programPath is the bar's own
    // program file, beside which the sleep program lies.
    Bar(const QString& settingsPath, const QString& programPath, QWidget* parent = nullptr);
    ~Bar() override;

    // Shows the bar where the settings put it, or centred on the desktop when they name no place.
    void showBar();

    // The user asked for the bar (its taskbar entry, a second start): it comes back from the
    // edge or from being minimised, raised, with the keyboard focus on button 1.
    void recall();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void wireParts();
    std::vector<MenuLine> menuLines();
    std::vector<KeyLine> keyLines();
    void restoreFromSettings();
    void reportUnreadableSettings(const QString& problem);
    // What the bar need not have before it is on screen: its icon for the taskbar, the cursor
    // of the hide strip, the buttons' names for screen readers.
    void completeAfterFirstPaint();

    BarButton* button(int b) const { return buttons_[size_t(b - 1)]; }
    // The button under a point of the bar, 1 to 10, or 0.
    int buttonAt(QPoint position) const;
    void launch(int b);

    QString programPath_;
    std::unique_ptr<SettingsModel> settings_;
    // The settings file stood there at start but could not be read (said once, then).
    bool unreadableAtStart_ = false;

    ImageControl* positionIcon_ = nullptr;
    IconButton* exitIcon_ = nullptr;
    ImageControl* hideStrip_ = nullptr;
    std::array<BarButton*, ButtonCount> buttons_{};

    BarPlacement* placement_ = nullptr;
    BarMenu* menu_ = nullptr;
    ProgramList* programList_ = nullptr;
    ButtonDrop* drop_ = nullptr;
    BarLook* look_ = nullptr;
    std::unique_ptr<ColorCommands> colorCommands_;
    std::unique_ptr<GroupIconCommands> groupIconCommands_;
    std::unique_ptr<BarCommands> commands_;
};
