/*
 * Builds the bar's controls, program list and popup menu, and routes their signals to handlers of
 * the class through runGuarded. The constructor finishes with FormCreate, which reads the settings
 * and sets pixmaps, hints and colours on controls that must exist by then. Buttons are numbered
 * from 1 while their arrays count from 0. Releasing the right button on one stores its control in
 * popupComponent_, and a menu command later turns that back into a number through menuButton.
 */
#include "tform1.h"

#include "application.h"
#include "art/artwork.h"
#include "hint.h"
#include "imagecontrol.h"
#include "taboutbox.h"
#include "tgroupdlg1.h"
#include "tokbottomdlg.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

namespace {

// The raised shadow is the resting state of a button's panel: ImageMouseDown switches it to sunken
// and ImageMouseUp back. The geometry is in the parent's coordinates, and the parent owns the
// frame.
QFrame* raisedFrame(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    return frame;
}

ImageControl* image(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* control = new ImageControl(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    control->setAlignment(Qt::AlignCenter);
    return control;
}

} // namespace

TForm1::TForm1(const QString& programPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , programPath_(programPath)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Click Here to Position the Window..."));
    setWindowIcon(Artwork::windowIcon());
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    // The Window role is what the automatic background fill paints. paintTable later replaces this
    // same role, so the button face is the table colour until the settings name another.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAcceptDrops(true);
    // This must come before FormCreate, where SetPos moves just the coordinates that are stored.
    // With a saved top and no saved left, the bar keeps 191 as its left edge.
    move(DesignPlace);
    createControls();
    createMenu();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    const qreal dpr = devicePixelRatioF();

    Bevel1 = raisedFrame(this, QStringLiteral("Bevel1"), rect());
    // The bevel covers the whole bar, so mouse events have to pass through it to what lies
    // beneath.
    Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Image11 = image(this, QStringLiteral("Image11"), QRect(6, 5, 16, 16));
    Image11->setPixmap(Artwork::positionIcon(dpr));
    Image11->setCursor(Qt::PointingHandCursor);
    setHint(Image11, QStringLiteral("Position"));
    // Dragging works on global positions because the bar moves under the pointer, which would
    // shift any position measured from the bar itself.
    connect(Image11, &ImageControl::mouseDown, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        runGuarded([this, global] { Image11MouseDown(global); });
    });
    connect(Image11, &ImageControl::mouseMove, this, [this](QPoint, QPoint global) {
        runGuarded([this, global] { Image11MouseMove(global); });
    });
    connect(Image11, &ImageControl::mouseUp, this, [this] { runGuarded([this] { Image11MouseUp(); }); });

    Image12 = image(this, QStringLiteral("Image12"), QRect(269, 5, 16, 16));
    Image12->setPixmap(Artwork::exitIcon(dpr));
    Image12->setCursor(Qt::PointingHandCursor);
    setHint(Image12, QStringLiteral("Exit"));
    connect(Image12, &ImageControl::clicked, this, [this] { runGuarded([this] { Image12Click(); }); });

    // Only its 4 by 27 strip at the bar's right edge lies inside the bar; its hint shows once
    // the mouse has moved over it.
    Image13 = image(this, QStringLiteral("Image13"), QRect(286, 0, 10, 51));
    connect(Image13, &ImageControl::clicked, this, [this] { runGuarded([this] { Image13Click(); }); });
    connect(Image13, &ImageControl::mouseMove, this, [this] { runGuarded([this] { Image13MouseMove(); }); });

    for (int b = 1; b <= ButtonCount; ++b) {
        // This label stays hidden and holds the button's picture: applyButtonFace and
        // showProgramIcon give it the same pixmap as the visible control.
        auto* holder = new QLabel(this);
        holder->setObjectName(QStringLiteral("Image_%1").arg(b));
        holder->hide();
        ImageHolders_[size_t(b - 1)] = holder;

        // Panels are 20 wide with a gap of 4. Button 1 starts at 27 + 24 * 0 = 27 and button 10 at
        // 27 + 24 * 9 = 243, ending short of the exit icon at 269.
        QFrame* panel = raisedFrame(this, QStringLiteral("Panel%1").arg(b), QRect(27 + 24 * (b - 1), 4, 20, 20));
        // Without its own fill the panel would let the bar's background show through.
        panel->setAutoFillBackground(true);
        // A panel has its own colour, the button face, so the table colour never reaches it.
        QPalette face = panel->palette();
        face.setColor(QPalette::Window, face.color(QPalette::Button));
        panel->setPalette(face);
        Panels_[size_t(b - 1)] = panel;

        // The 2 pixel inset keeps the panel's frame line visible around the 16 pixel icon.
        // menuButton finds the button by this object name, so the two must change together.
        ImageControl* button = image(panel, QStringLiteral("Image%1").arg(b), QRect(2, 2, 16, 16));
        button->setCursor(Qt::PointingHandCursor);
        // Keeps right-button events coming to the control itself, so that the menu opens just
        // once, from the release below.
        button->setContextMenuPolicy(Qt::PreventContextMenu);
        Images_[size_t(b - 1)] = button;
        // The number is captured by value, since the handlers run long after the loop variable is
        // gone.
        connect(button, &ImageControl::mouseMove, this, [this, b] { runGuarded([this, b] { ImageMouseMove(b); }); });
        connect(button, &ImageControl::mouseDown, this, [this, b] { runGuarded([this, b] { ImageMouseDown(b); }); });
        connect(button, &ImageControl::mouseUp, this, [this, b](Qt::MouseButton which) {
            runGuarded([this, b] { ImageMouseUp(b); });
            // As on other desktops, the menu opens when the right button is released.
            if (which == Qt::RightButton)
                openMenu(b);
        });
        connect(button, &ImageControl::clicked, this, [this, b] { runGuarded([this, b] { ImageClick(b); }); });
    }

    // The program list lies over the whole bar while it is shown.
    Panel12 = raisedFrame(this, QStringLiteral("Panel12"), rect());
    Panel12->hide();
    Image14 = new QLabel(Panel12);
    Image14->setObjectName(QStringLiteral("Image14"));
    Image14->setGeometry(8, 1, 10, 10);
    Image14->hide();
}

// Callers must come through here, as ListBox1 is null until the first call. Later calls return the
// same list, which Panel12 owns.
QListWidget* TForm1::programList()
{
    // Made when first shown: an item view costs more to make than the whole rest of the bar,
    // and most runs never list a button's programs.
    if (ListBox1)
        return ListBox1;
    ListBox1 = new QListWidget(Panel12);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // One pixel is left free on each side, 288 by 25 inside 290 by 27, so the panel's raised edge
    // stays visible.
    ListBox1->setGeometry(1, 1, ClientWidth - 2, ClientHeight - 2);
    ListBox1->setFrameShape(QFrame::NoFrame);
    // Holds because the style sheet below gives every row the same height; the view can then
    // measure one row for all.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setCursor(Qt::PointingHandCursor);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; }"
                                           "QListWidget::item { height: 10px; padding: 0px; }"));
    QFont small(QStringLiteral("Small Fonts"));
    // A size in pixels keeps the text within the 10 pixel rows whatever the screen's resolution.
    small.setPixelSize(8);
    ListBox1->setFont(small);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { runGuarded([this] { ListBox1Click(); }); });
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    ListBox1->show();
    return ListBox1;
}

void TForm1::createMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The handler is a member pointer captured by value, so each action keeps its own after this
    // helper returns.
    const auto item = [this](QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    item(PopupMenu1, "DeletePrograms1", "Delete Programs", &TForm1::DeletePrograms1Click);
    separator(PopupMenu1, "N4");
    item(PopupMenu1, "AlwaysonTop1", "Always on Top", &TForm1::AlwaysonTop1Click);
    item(PopupMenu1, "ShowNormal1", "Show Normal", &TForm1::ShowNormal1Click);
    separator(PopupMenu1, "N1");
    item(PopupMenu1, "Edit1", "Edit", &TForm1::Edit1Click);
    item(PopupMenu1, "Sleep1", "Sleep", &TForm1::Sleep1Click);
    separator(PopupMenu1, "N5");
    item(PopupMenu1, "About1", "About", &TForm1::About1Click);
    item(PopupMenu1, "Help1", "Help", &TForm1::Help1Click);
    separator(PopupMenu1, "N2");
    QMenu* properties = PopupMenu1->addMenu(QStringLiteral("Properties..."));
    properties->setObjectName(QStringLiteral("Properties1"));
    properties->menuAction()->setObjectName(QStringLiteral("Properties1"));
    item(properties, "ButtonColor1", "Button Color All", &TForm1::ButtonColor1Click);
    item(properties, "SingleButtonColor1", "Single Button Color", &TForm1::SingleButtonColor1Click);
    item(properties, "TableColor1", "Table Color", &TForm1::TableColor1Click);
    item(properties, "DefaultColor1", "Default Color", &TForm1::DefaultColor1Click);
    separator(properties, "N6");
    item(properties, "GroupIcon1", "Group Icon", &TForm1::GroupIcon1Click);
    item(properties, "DeleteGroupIcon1", "Delete Group Icon", &TForm1::DeleteGroupIcon1Click);
    separator(PopupMenu1, "N3");
    item(PopupMenu1, "Exit1", "Exit", &TForm1::Exit1Click);
}

// Compares the stored control's name with Image1, Image2 and so on: a menu opened on Image3 gives
// 3. The result is 0 before the first opening or once the control is destroyed, since the QPointer
// is then null. Callers must test for 0 before using Panel or Image, which index at b - 1.
int TForm1::menuButton() const
{
    if (!popupComponent_)
        return 0;
    for (int b = 1; b <= ButtonCount; ++b)
        if (popupComponent_->objectName() == QStringLiteral("Image%1").arg(b))
            return b;
    return 0;
}

// The control is stored first because popup returns at once and the chosen command runs later. It
// is not cleared when the menu closes, so menuButton keeps naming the last button used.
void TForm1::openMenu(int b)
{
    popupComponent_ = Image(b);
    PopupMenu1->popup(QCursor::pos());
}
