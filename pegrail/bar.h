#pragma once

#include "pathparts.h"
#include "colortext.h"
#include "settings.h"

#include <QPointer>
#include <QWidget>

#include <array>

class ImageControl;
class QAction;
class QColorDialog;
class QFileDialog;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class AboutDialog;
class BarKeyboard;
class EdgePlacement;
class GroupNameDialog;
class HelpDialog;

// The launcher bar: a borderless 290 by 27 strip with the position icon, ten buttons, the exit
// icon and the hide strip. Every handler reads what it needs from the settings file and writes
// its changes back at once; the bar keeps no copy of the file.
class Bar : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 290;
    static constexpr int ClientHeight = 27;
    static constexpr int HiddenLeft = -287;
    static constexpr QPoint DesignPlace{191, 126};
    // The hints of a button without an icon: at start-up, and after its position 1 is deleted.
    static constexpr char DefaultHint[] = "Right Click for Menu.\rOr Drag & Drop.";
    static constexpr char DeletedHint[] = "Right Click for Menu.\rOr Drag & Drop...";

    // programPath is the bar's own program file: the sleep program lies beside it, and so does
    // the settings file unless the user cannot write there (see chooseSettingsPath).
    explicit Bar(const QString& programPath = ownProgramPath(), QWidget* parent = nullptr);
    ~Bar() override;

    const QString& settingsPath() const { return settings_.path(); }

    // Shows the bar where the settings put it, or centred on the desktop when they name no place.
    void showBar();

    // Saves the bar's place; moves the bar to the saved place; slides it off the left edge.
    void savePlace();
    void moveToSavedPlace();
    void hideAtEdge();

    // A bar whose left edge is at 1 or less counts as hidden at the screen's left edge.
    bool isHiddenAtEdge() const { return x() <= 1; }
    int hoverFlag(int b) const { return hoverFlags_[size_t(b - 1)]; }
    QMenu* popupMenu() const { return menu_; }

    // What a screen reader says for button b: its group name, else the file name of its first
    // program, else "Button b, empty" (bar_accessibility.cpp).
    QString spokenName(int b) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Keyboard use reaches the controls, the menu and the program list (bar_keyboard.cpp).
    friend class BarKeyboard;

    // Construction of the controls and the menu (bar.cpp).
    void createControls();
    void createMenu();
    ImageControl* buttonImage(int b) const { return buttonImages_[size_t(b - 1)]; }
    QFrame* buttonPanel(int b) const { return buttonPanels_[size_t(b - 1)]; }
    QLabel* iconHolder(int b) const { return iconHolders_[size_t(b - 1)]; }
    // The button on which the menu was last opened, 1 to 10, or 0 for none.
    int menuButton() const;
    void openMenu(int b, QPoint globalPosition);

    // Start-up and close (bar_startup.cpp).
    void restoreFromSettings();
    bool settingsFileExists() const;
    void reportUnreadableSettings();
    void centreWhenOnNoScreen();
    void savePlaceOnClose();
    void applyColors();
    void applyButtonFace(int b);
    void applyStayOnTop();
    // The face a button takes from the file at its position 1: the file's icon and its path.
    void showProgramIcon(int b, const QString& path);
    void showBlankButton(int b, const QString& hint);
    void paintPanel(int b, const QString& colorText);
    void paintTable(const QString& colorText);

    // Drop to assign (bar_drop.cpp).
    void markHover(int b);
    void markButtonAt(QPoint position);
    void assignDroppedFile(const QString& fileName);

    // Launching (bar_launch.cpp).
    void launchButton(int b);
    void pressButton(int b);
    void releaseButton(int b);

    // Placement and visibility (bar_placement.cpp).
    void startDrag(QPoint globalPosition);
    void dragTo(QPoint globalPosition);
    void endDrag(QPoint globalPosition);
    void hideByStrip();
    void touchHideStrip();
    void chooseAlwaysOnTop();
    void chooseShowNormal();
    void setStayOnTop(bool onTop);
    void slideToEdge();
    // Moves the bar to its saved place; returning from the edge, a missing or bad coordinate
    // is the centred one and the bar is in the window manager's care again.
    void applySavedPlace(bool returning);
    void moveBarTo(int left, int top);

    // Program list and deletion (bar_programlist.cpp).
    void showProgramList();
    void deleteChosenPosition();
    void closeProgramList();
    QListWidget* programList();

    // Group icon and hint (bar_groupicon.cpp).
    void chooseGroupIcon();
    void deleteGroupIcon();

    // Colours (bar_colors.cpp).
    bool pickColor(StoredColor& chosen);
    void colorAllButtons();
    void colorSingleButton();
    void colorTable();
    void restoreDefaultColors();

    // Commands and dialogs (bar_commands.cpp).
    void editSettings();
    void startSleep();
    void showAbout();
    void showHelp();
    void exitBar();

    QString programPath_;
    SettingsFile settings_;

    // Marks of the button the mouse last moved over since the last handled drop.
    std::array<int, ButtonCount> hoverFlags_{};
    // Dragging by the position icon: the bar's place and the pointer's offset from its corner
    // at the press.
    bool dragging_ = false;
    QPoint dragOrigin_;
    QPoint pressOffset_;
    // The compositor carries the bar in this drag (a Wayland session).
    bool compositorDrag_ = false;
    // The bar keeps its own place once a saved place was applied or it was hidden.
    bool designedPlacement_ = false;
    // Where the bar stands: in the window manager's care, or hidden at the edge outside it.
    EdgePlacement* placement_ = nullptr;
    bool posErrorShown_ = false;
    // The settings file stood there at start but could not be read (said once, then).
    bool unreadableAtStart_ = false;
    // The control on which the menu was last opened.
    QPointer<QWidget> popupComponent_;
    // The colour the colour dialog returned last; it opens on it.
    QColor lastColor_ = Qt::black;

    QFrame* bevel_ = nullptr;
    ImageControl* positionIcon_ = nullptr;
    ImageControl* exitIcon_ = nullptr;
    ImageControl* hideStrip_ = nullptr;
    QFrame* listPanel_ = nullptr;
    QLabel* groupIconHolder_ = nullptr;
    QListWidget* programListBox_ = nullptr;
    std::array<QFrame*, ButtonCount> buttonPanels_{};
    std::array<ImageControl*, ButtonCount> buttonImages_{};
    std::array<QLabel*, ButtonCount> iconHolders_{};
    QMenu* menu_ = nullptr;
    BarKeyboard* keyboard_ = nullptr;

    // The dialogs live for the whole run once first shown.
    HelpDialog* helpDialog_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
    GroupNameDialog* groupNameDialog_ = nullptr;
    QFileDialog* pictureDialog_ = nullptr;
    QColorDialog* colorDialog_ = nullptr;
};
