#include "bar.h"

#include "aboutdialog.h"
#include "application.h"
#include "art/artwork.h"
#include "bar_accessibility.h"
#include "bar_keyboard.h"
#include "edgeplacement.h"
#include "groupnamedialog.h"
#include "helpdialog.h"
#include "hint.h"
#include "imagecontrol.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include <algorithm>

namespace {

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

Bar::Bar(const QString& programPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , programPath_(programPath)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Click Here to Position the Window..."));
    setWindowIcon(Artwork::windowIcon());
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAcceptDrops(true);
    move(DesignPlace);
    placement_ = new EdgePlacement(this, [this] { destroy(); });
    installBarAccessibility();
    createControls();
    createMenu();
    keyboard_ = new BarKeyboard(this);
    restoreFromSettings();
}

Bar::~Bar() = default;

void Bar::createControls()
{
    const qreal dpr = devicePixelRatioF();

    bevel_ = raisedFrame(this, QStringLiteral("Bevel1"), rect());
    bevel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    positionIcon_ = image(this, QStringLiteral("Image11"), QRect(6, 5, 16, 16));
    positionIcon_->setPixmap(Artwork::positionIcon(dpr));
    positionIcon_->setCursor(Qt::PointingHandCursor);
    setHint(positionIcon_, QStringLiteral("Position"));
    connect(positionIcon_, &ImageControl::mouseDown, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        runGuarded([this, global] { startDrag(global); });
    });
    connect(positionIcon_, &ImageControl::mouseMove, this, [this](QPoint, QPoint global) {
        runGuarded([this, global] { dragTo(global); });
    });
    connect(positionIcon_, &ImageControl::mouseUp, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        runGuarded([this, global] { endDrag(global); });
    });

    exitIcon_ = image(this, QStringLiteral("Image12"), QRect(269, 5, 16, 16));
    exitIcon_->setPixmap(Artwork::exitIcon(dpr));
    exitIcon_->setCursor(Qt::PointingHandCursor);
    setHint(exitIcon_, QStringLiteral("Exit"));
    connect(exitIcon_, &ImageControl::clicked, this, [this] { runGuarded([this] { exitBar(); }); });

    // Only its 4 by 27 strip at the bar's right edge lies inside the bar; its hint shows once
    // the mouse has moved over it.
    hideStrip_ = image(this, QStringLiteral("Image13"), QRect(286, 0, 10, 51));
    connect(hideStrip_, &ImageControl::clicked, this, [this] { runGuarded([this] { hideByStrip(); }); });
    connect(hideStrip_, &ImageControl::mouseMove, this, [this] { runGuarded([this] { touchHideStrip(); }); });

    for (int b = 1; b <= ButtonCount; ++b) {
        auto* holder = new QLabel(this);
        holder->setObjectName(QStringLiteral("Image_%1").arg(b));
        holder->hide();
        iconHolders_[size_t(b - 1)] = holder;

        QFrame* panel = raisedFrame(this, QStringLiteral("Panel%1").arg(b), QRect(27 + 24 * (b - 1), 4, 20, 20));
        panel->setAutoFillBackground(true);
        // A panel has its own colour, the button face, so the table colour never reaches it.
        QPalette face = panel->palette();
        face.setColor(QPalette::Window, face.color(QPalette::Button));
        panel->setPalette(face);
        buttonPanels_[size_t(b - 1)] = panel;

        ImageControl* button = image(panel, QStringLiteral("Image%1").arg(b), QRect(2, 2, 16, 16));
        button->setCursor(Qt::PointingHandCursor);
        button->setContextMenuPolicy(Qt::PreventContextMenu);
        buttonImages_[size_t(b - 1)] = button;
        connect(button, &ImageControl::mouseMove, this, [this, b] { runGuarded([this, b] { markHover(b); }); });
        connect(button, &ImageControl::mouseDown, this, [this, b] { runGuarded([this, b] { pressButton(b); }); });
        connect(button, &ImageControl::mouseUp, this, [this, b](Qt::MouseButton which) {
            runGuarded([this, b] { releaseButton(b); });
            // As on other desktops, the menu opens when the right button is released.
            if (which == Qt::RightButton)
                openMenu(b, QCursor::pos());
        });
        connect(button, &ImageControl::clicked, this, [this, b] { runGuarded([this, b] { launchButton(b); }); });
    }

    // The program list lies over the whole bar while it is shown.
    listPanel_ = raisedFrame(this, QStringLiteral("Panel12"), rect());
    listPanel_->hide();
    groupIconHolder_ = new QLabel(listPanel_);
    groupIconHolder_->setObjectName(QStringLiteral("Image14"));
    groupIconHolder_->setGeometry(8, 1, 10, 10);
    groupIconHolder_->hide();
}

QListWidget* Bar::programList()
{
    // Made when first shown: an item view costs more to make than the whole rest of the bar,
    // and most runs never list a button's programs.
    if (programListBox_)
        return programListBox_;
    programListBox_ = new QListWidget(listPanel_);
    programListBox_->setObjectName(QStringLiteral("ListBox1"));
    programListBox_->setFrameShape(QFrame::NoFrame);
    programListBox_->setUniformItemSizes(true);
    programListBox_->setCursor(Qt::PointingHandCursor);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPixelSize(8);
    programListBox_->setFont(small);
    // Whole rows only: a row holds the font's full height and a pixel above and below it, and
    // the list is as high as the whole rows that fit inside the bar's edge, so no letter is cut
    // and no row shows in part.
    const int rowHeight = QFontMetrics(small).height() + 2;
    const int rows = std::max(1, (ClientHeight - 2) / rowHeight);
    programListBox_->setGeometry(1, 1, ClientWidth - 2, rows * rowHeight);
    programListBox_->setStyleSheet(QStringLiteral("QListWidget { background: black; color: white; }"
                                                  "QListWidget::item { height: %1px; padding: 0px; }")
                                       .arg(rowHeight));
    connect(programListBox_, &QListWidget::itemClicked, this, [this] { runGuarded([this] { deleteChosenPosition(); }); });
    programListBox_->show();
    return programListBox_;
}

void Bar::createMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](QMenu* menu, const char* name, const char* caption, void (Bar::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    item(menu_, "DeletePrograms1", "Delete Programs", &Bar::showProgramList);
    separator(menu_, "N4");
    item(menu_, "AlwaysonTop1", "Always on Top", &Bar::chooseAlwaysOnTop);
    item(menu_, "ShowNormal1", "Show Normal", &Bar::chooseShowNormal);
    separator(menu_, "N1");
    item(menu_, "Edit1", "Edit", &Bar::editSettings);
    item(menu_, "Sleep1", "Sleep", &Bar::startSleep);
    separator(menu_, "N5");
    item(menu_, "About1", "About", &Bar::showAbout);
    item(menu_, "Help1", "Help", &Bar::showHelp);
    separator(menu_, "N2");
    QMenu* properties = menu_->addMenu(QStringLiteral("Properties..."));
    properties->setObjectName(QStringLiteral("Properties1"));
    properties->menuAction()->setObjectName(QStringLiteral("Properties1"));
    item(properties, "ButtonColor1", "Button Color All", &Bar::colorAllButtons);
    item(properties, "SingleButtonColor1", "Single Button Color", &Bar::colorSingleButton);
    item(properties, "TableColor1", "Table Color", &Bar::colorTable);
    item(properties, "DefaultColor1", "Default Color", &Bar::restoreDefaultColors);
    separator(properties, "N6");
    item(properties, "GroupIcon1", "Group Icon", &Bar::chooseGroupIcon);
    item(properties, "DeleteGroupIcon1", "Delete Group Icon", &Bar::deleteGroupIcon);
    separator(menu_, "N3");
    item(menu_, "Exit1", "Exit", &Bar::exitBar);
}

int Bar::menuButton() const
{
    if (!popupComponent_)
        return 0;
    for (int b = 1; b <= ButtonCount; ++b)
        if (popupComponent_->objectName() == QStringLiteral("Image%1").arg(b))
            return b;
    return 0;
}

void Bar::openMenu(int b, QPoint globalPosition)
{
    popupComponent_ = buttonImage(b);
    menu_->popup(globalPosition);
}
