// SPDX-License-Identifier: MIT
#pragma once

#include "pathparts.h"

#include <QWidget>

#include <array>
#include <memory>

class BarButton;
class BarLook;
class BarCommands;
class BarKeyboard;
class BarMenu;
class BarPlacement;
class BarPreferences;
class ButtonDrop;
class ColorCommands;
class GroupIconCommands;
class IconButton;
class ImageControl;
class ProgramList;
class QFrame;
class QMenu;
class SettingsFile;
enum class BarCommand;

// The launcher bar: a borderless 290 by 27 strip with the position icon, ten buttons, the exit
// icon and the hide strip. It builds the strip and wires its parts: the buttons, the menu and
// its commands, the program list, the drop, the placement, and the look that follows the
// settings file. Every part reads what it needs from the settings file and writes its changes
// at once; the bar keeps no copy of the file.
class Bar : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 290;
    static constexpr int ClientHeight = 27;
    static constexpr int ButtonCount = 10;
    static constexpr int HiddenLeft = -287;

    // programPath is the bar's own program file: the sleep program lies beside it, and so does
    // the settings file unless the user cannot write there (see chooseSettingsPath).
    explicit Bar(const QString& programPath = ownProgramPath(), QWidget* parent = nullptr);
    ~Bar() override;

    QString settingsPath() const;

    // Shows the bar where the settings put it, or centred on the desktop when they name no place.
    void showBar();

    // Saves the bar's place; moves the bar to the saved place; slides it off the left edge.
    void savePlace();
    void moveToSavedPlace();
    void hideAtEdge();
    // A bar hidden at its monitor's edge; any bar whose left edge is at 1 or less counts too.
    bool isHiddenAtEdge() const;
    // The user asked for the bar (its taskbar entry, a second start): it comes back from the
    // edge or from being minimised, raised, with the keyboard focus on button 1.
    void recall();

    int hoverFlag(int b) const;
    QMenu* popupMenu() const;
    BarButton* button(int b) const { return buttons_[size_t(b - 1)]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void wireParts();
    void restoreFromSettings();
    void reportUnreadableSettings();

    // The button under a point of the bar, 1 to 10, or 0.
    int buttonAt(QPoint position) const;
    void launch(int b);
    void runCommand(BarCommand command);
    void openMenu(int b, QPoint globalPosition, bool byKeyboard);

    QString programPath_;
    std::unique_ptr<SettingsFile> settings_;
    std::unique_ptr<BarPreferences> preferences_;
    // The settings file stood there at start but could not be read (said once, then).
    bool unreadableAtStart_ = false;

    QFrame* bevel_ = nullptr;
    ImageControl* positionIcon_ = nullptr;
    IconButton* exitIcon_ = nullptr;
    ImageControl* hideStrip_ = nullptr;
    std::array<BarButton*, ButtonCount> buttons_{};

    BarPlacement* placement_ = nullptr;
    BarKeyboard* keyboard_ = nullptr;
    BarMenu* menu_ = nullptr;
    ProgramList* programList_ = nullptr;
    ButtonDrop* drop_ = nullptr;
    BarLook* look_ = nullptr;
    std::unique_ptr<ColorCommands> colorCommands_;
    std::unique_ptr<GroupIconCommands> groupIconCommands_;
    std::unique_ptr<BarCommands> commands_;

};
