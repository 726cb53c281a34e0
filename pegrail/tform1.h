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
class TAboutBox;
class TGroupDlg1;
class TOKBottomDlg;

// The launcher bar: a borderless 290 by 27 strip with the position icon, ten buttons, the exit
// icon and the hide strip. Every handler reads what it needs from the settings file and writes
// its changes back at once; the bar keeps no copy of the file.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 290;
    static constexpr int ClientHeight = 27;
    static constexpr int HiddenLeft = -287;
    static constexpr QPoint DesignPlace{191, 126};
    // The hints of a button without an icon: at start-up, and after its position 1 is deleted.
    static constexpr char DefaultHint[] = "Right Click for Menu.\rOr Drag & Drop.";
    static constexpr char DeletedHint[] = "Right Click for Menu.\rOr Drag & Drop...";

    // programPath is the bar's own program file: the settings file lies beside it, and so
    // does the sleep program.
    explicit TForm1(const QString& programPath = ownProgramPath(), QWidget* parent = nullptr);
    ~TForm1() override;

    const QString& settingsPath() const { return settings_.path(); }

    // Shows the bar where the settings put it, or centred on the desktop when they name no place.
    void showBar();

    // Saves the bar's place; moves the bar to the saved place; slides it off the left edge.
    void GetPos();
    void SetPos();
    void HideMe();

    // A bar whose left edge is at 1 or less counts as hidden at the screen's left edge.
    bool isHiddenAtEdge() const { return x() <= 1; }
    int hoverFlag(int b) const { return hoverFlags_[size_t(b - 1)]; }
    QMenu* popupMenu() const { return PopupMenu1; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction of the controls and the menu (tform1.cpp).
    void createControls();
    void createMenu();
    ImageControl* Image(int b) const { return Images_[size_t(b - 1)]; }
    QFrame* Panel(int b) const { return Panels_[size_t(b - 1)]; }
    QLabel* ImageHolder(int b) const { return ImageHolders_[size_t(b - 1)]; }
    // The button on which the menu was last opened, 1 to 10, or 0 for none.
    int menuButton() const;
    void openMenu(int b);

    // Start-up and close (tform1_startup.cpp).
    void FormCreate();
    void FormClose();
    void applyColors();
    void applyButtonFace(int b);
    void applyStayOnTop();
    // The face a button takes from the file at its position 1: the file's icon and its path.
    void showProgramIcon(int b, const QString& path);
    void showBlankButton(int b, const QString& hint);
    void paintPanel(int b, const QString& colorText);
    void paintTable(const QString& colorText);

    // Drop to assign (tform1_drop.cpp).
    void ImageMouseMove(int b);
    void markButtonAt(QPoint position);
    void WMDropFiles(const QString& fileName);

    // Launching (tform1_launch.cpp).
    void ImageClick(int b);
    void ImageMouseDown(int b);
    void ImageMouseUp(int b);

    // Placement and visibility (tform1_placement.cpp).
    void Image11MouseDown(QPoint globalPosition);
    void Image11MouseMove(QPoint globalPosition);
    void Image11MouseUp();
    void Image13Click();
    void Image13MouseMove();
    void AlwaysonTop1Click();
    void ShowNormal1Click();
    void setStayOnTop(bool onTop);
    void hideAtLeftEdge();
    void applySavedPlace(bool centreWhatIsMissing);
    void bypassWindowManager(bool bypass);
    void moveBarTo(int left, int top);
    void setLeft(int left);
    void setTop(int top);

    // Program list and deletion (tform1_programlist.cpp).
    void DeletePrograms1Click();
    void ListBox1Click();
    void closeProgramList();
    QListWidget* programList();

    // Group icon and hint (tform1_groupicon.cpp).
    void GroupIcon1Click();
    void DeleteGroupIcon1Click();

    // Colours (tform1_colors.cpp).
    bool pickColor(TColor& chosen);
    void ButtonColor1Click();
    void SingleButtonColor1Click();
    void TableColor1Click();
    void DefaultColor1Click();

    // Commands and dialogs (tform1_commands.cpp).
    void Edit1Click();
    void Sleep1Click();
    void About1Click();
    void Help1Click();
    void Exit1Click();
    void Image12Click();

    QString programPath_;
    SettingsFile settings_;

    // Marks of the button the mouse last moved over since the last handled drop.
    std::array<int, ButtonCount> hoverFlags_{};
    // Dragging by the position icon: the pointer's offset from the bar's corner at the press.
    bool dragging_ = false;
    QPoint pressOffset_;
    // The bar keeps its own place once a saved place was applied or it was hidden.
    bool designedPlacement_ = false;
    // While hidden the bar stands outside the window manager's care, which would pull it back
    // onto the screen.
    bool bypassingWindowManager_ = false;
    bool posErrorShown_ = false;
    // The control on which the menu was last opened.
    QPointer<QWidget> popupComponent_;
    // The colour the colour dialog returned last; it opens on it.
    QColor lastColor_ = Qt::black;

    QFrame* Bevel1 = nullptr;
    ImageControl* Image11 = nullptr;
    ImageControl* Image12 = nullptr;
    ImageControl* Image13 = nullptr;
    QFrame* Panel12 = nullptr;
    QLabel* Image14 = nullptr;
    QListWidget* ListBox1 = nullptr;
    std::array<QFrame*, ButtonCount> Panels_{};
    std::array<ImageControl*, ButtonCount> Images_{};
    std::array<QLabel*, ButtonCount> ImageHolders_{};
    QMenu* PopupMenu1 = nullptr;

    // The dialogs live for the whole run once first shown.
    TOKBottomDlg* OKBottomDlg = nullptr;
    TAboutBox* AboutBox = nullptr;
    TGroupDlg1* GroupDlg1 = nullptr;
    QFileDialog* OpenPictureDialog1 = nullptr;
    QColorDialog* ColorDialog1 = nullptr;
};
