// SPDX-License-Identifier: MIT
#include "bar/bar.h"

#include "art/artwork.h"
#include "bar/baraccessibility.h"
#include "bar/barbutton.h"
#include "bar/bargeometry.h"
#include "bar/barkeyboard.h"
#include "bar/barlook.h"
#include "bar/barmenu.h"
#include "bar/barplacement.h"
#include "bar/buttondrop.h"
#include "bar/focusmark.h"
#include "bar/iconbutton.h"
#include "bar/programlist.h"
#include "commands/barcommands.h"
#include "commands/colorcommands.h"
#include "commands/groupiconcommands.h"
#include "common/application.h"
#include "common/edgehider.h"
#include "common/filenames.h"
#include "common/firstpaint.h"
#include "common/hint.h"
#include "common/imagecontrol.h"
#include "common/messages.h"
#include "common/nativewayland.h"
#include "common/opener.h"
#include "common/pathparts.h"
#include "settings/barpreferences.h"
#include "settings/buttonstore.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>

#include <sys/stat.h>

namespace {

ImageControl* picture(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new ImageControl(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setAlignment(Qt::AlignCenter);
    return control;
}

} // namespace

Bar::Bar(const QString& settingsPath, const QString& programPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , programPath_(programPath)
    , settings_(std::make_unique<SettingsModel>(settingsPath))
{
    setObjectName(QStringLiteral("Form1"));
    // Taskbars and window switchers list the bar under the application's title.
    setWindowTitle(applicationTitle());
    setFixedSize(BarGeometry::ClientWidth, BarGeometry::ClientHeight);
    // The strip is the same in every language: the position icon at the left end, the hide strip
    // at the right, next to the edge it hides against. Its menu and dialogs are windows of their
    // own and read as the language does.
    setLayoutDirection(Qt::LeftToRight);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAcceptDrops(true);
    // Every handler is one event of the settings file: one reading of it, and what changed
    // told to the screen at its end.
    setHandlerFrame([](const std::function<void()>& handler) {
        const SettingsModel::EventOfAll event;
        handler();
    });
    installBarAccessibility();
    createControls();
    wireParts();
    restoreFromSettings();
    // Whenever the bar gets the keyboard, button 1 has it: Return and the menu keys act at once.
    button(1)->setFocus(Qt::OtherFocusReason);
    afterFirstPaint(this, [this] { runGuarded([this] { completeAfterFirstPaint(); }); });
}

Bar::~Bar() = default;

void Bar::createControls()
{
    const qreal dpr = devicePixelRatioF();

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setGeometry(rect());
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);

    positionIcon_ = picture(this, "Image11", BarGeometry::PositionIcon);
    positionIcon_->setPixmap(Artwork::positionIcon(dpr));
    positionIcon_->setCursor(Qt::PointingHandCursor);
    positionIcon_->setSpokenName(tr("Move or hide the bar"));
    setHint(positionIcon_, tr("Position"));

    // Made in the order Tab goes: the buttons from left to right, then the exit icon.
    for (int b = 1; b <= ButtonCount; ++b)
        buttons_[size_t(b - 1)] = new BarButton(b, this);

    exitIcon_ = new IconButton(this);
    exitIcon_->setObjectName(QStringLiteral("Image12"));
    exitIcon_->setGeometry(BarGeometry::ExitIcon);
    exitIcon_->setPicture(Artwork::exitIcon(dpr));
    exitIcon_->setCursor(Qt::PointingHandCursor);
    exitIcon_->setSpokenName(tr("Exit"));
    setHint(exitIcon_, tr("Exit"));

    // Its hint shows once the mouse has moved over it.
    hideStrip_ = picture(this, "Image13", BarGeometry::HideStrip);
    hideStrip_->setSpokenName(tr("Hide the bar"));

    // The program list lies over the whole bar while it is shown.
    programList_ = new ProgramList(this, *settings_);
}

void Bar::wireParts()
{
    placement_ = new BarPlacement(this, *settings_, [this] { destroy(); });
    new BarKeyboard({this, positionIcon_, buttons_, exitIcon_, hideStrip_});
    drop_ = new ButtonDrop(this, *settings_, [this](QPoint position) { return buttonAt(position); });
    commands_ = std::make_unique<BarCommands>(this, programPath_);
    colorCommands_ = std::make_unique<ColorCommands>(this, *settings_);
    groupIconCommands_ = std::make_unique<GroupIconCommands>(this, *settings_);
    look_ = new BarLook(this, *settings_, buttons_, placement_);
    menu_ = new BarMenu(this, menuLines());
    new KeyActions(this, keyLines());

    connect(positionIcon_, &ImageControl::mouseDown, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        runGuarded([this, global] { placement_->startDrag(global); });
    });
    connect(positionIcon_, &ImageControl::mouseMove, this,
            [this](QPoint, QPoint global) { runGuarded([this, global] { placement_->dragTo(global); }); });
    connect(positionIcon_, &ImageControl::mouseUp, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        runGuarded([this, global] { placement_->endDrag(global); });
    });

    connect(exitIcon_, &IconButton::clicked, this, [this] { close(); });
    connect(placement_, &BarPlacement::recallRequested, this, &Bar::recall);

    connect(hideStrip_, &ImageControl::clicked, this,
            [this] { runGuarded([this] { placement_->hider().hideAtEdge(); }); });
    connect(hideStrip_, &ImageControl::mouseMove, this, [this](QPoint, QPoint global) {
        runGuarded([this, global] { placement_->hider().touchSliver(global); });
        if (hintOf(hideStrip_).isEmpty())
            setHint(hideStrip_, tr("Click to Hide"));
    });

    for (BarButton* shown : buttons_) {
        const int b = shown->number();
        connect(shown, &BarButton::clicked, this, [this, b] { runGuarded([this, b] { launch(b); }); });
        connect(shown, &BarButton::hovered, drop_, &ButtonDrop::markHover);
        connect(shown, &BarButton::menuRequested, menu_, &BarMenu::openFor);
    }
    connect(programList_, &ProgramList::keyboardReturned, this,
            [this](int b) { button(b)->setFocus(Qt::OtherFocusReason); });
}

std::vector<KeyLine> Bar::keyLines()
{
    using enum KeyLine::Held;
    const std::vector<QWidget*> buttons(buttons_.begin(), buttons_.end());
    // The keyboard's way to put a file on a button: chosen in a dialog, stored as a drop.
    const auto putFile = [this](int b) {
        // The keyboard goes back to the button, past the dialog and the message box.
        const auto backToButton = qScopeGuard([this, b] {
            activateWindow();
            button(b)->setFocus(Qt::OtherFocusReason);
        });
        if (const QString file = commands_->chooseFileForButton(b); !file.isEmpty())
            drop_->assignFile(b, file);
    };
    // The position icon's arrows move the bar, saved at once as a drag saves it.
    const auto move = [this](int dx, int dy) { return [this, dx, dy](int) { placement_->nudge(QPoint(dx, dy)); }; };
    return {
        {"PressButton", buttons, {Qt::Key_Return, Qt::Key_Enter}, Once, [this](int b) { launch(b); }},
        {"OpenMenu",
         buttons,
         {Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10},
         Repeats,
         [this](int b) { button(b)->requestMenu(); }},
        // Typed with Shift or without, as the keyboard's layout has it, or on the keypad.
        {"PutFileOnButton", buttons, {Qt::Key_Insert, Qt::Key_Plus, Qt::SHIFT | Qt::Key_Plus}, Once, putFile},
        {"PressExit", {exitIcon_}, {Qt::Key_Return, Qt::Key_Enter}, Once, [this](int) { close(); }},
        {"MoveBarLeft", {positionIcon_}, {Qt::Key_Left}, Repeats, move(-1, 0)},
        {"MoveBarRight", {positionIcon_}, {Qt::Key_Right}, Repeats, move(1, 0)},
        {"MoveBarUp", {positionIcon_}, {Qt::Key_Up}, Repeats, move(0, -1)},
        {"MoveBarDown", {positionIcon_}, {Qt::Key_Down}, Repeats, move(0, 1)},
        {"MoveBarFarLeft", {positionIcon_}, {Qt::SHIFT | Qt::Key_Left}, Repeats, move(-10, 0)},
        {"MoveBarFarRight", {positionIcon_}, {Qt::SHIFT | Qt::Key_Right}, Repeats, move(10, 0)},
        {"MoveBarFarUp", {positionIcon_}, {Qt::SHIFT | Qt::Key_Up}, Repeats, move(0, -10)},
        {"MoveBarFarDown", {positionIcon_}, {Qt::SHIFT | Qt::Key_Down}, Repeats, move(0, 10)},
        {"HideBar",
         {hideStrip_},
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space},
         Once,
         [this](int) { placement_->hider().hideAtEdge(); }},
    };
}

std::vector<MenuLine> Bar::menuLines()
{
    using enum MenuLine::Acts;
    const auto preferences = [this] { return BarPreferences(*settings_); };
    return {
        MenuLine::command("DeletePrograms1", QT_TRANSLATE_NOOP("BarMenu", "Delete Programs"), OnButton,
                          [this](int b) { programList_->show(b, menu_->openedByKeyboard()); }),
        MenuLine::separator("N4"),
        MenuLine::command("AlwaysonTop1", QT_TRANSLATE_NOOP("BarMenu", "Always on Top"), OnBar,
                          [preferences](int) { preferences().setStaysOnTop(true); }),
        MenuLine::command("ShowNormal1", QT_TRANSLATE_NOOP("BarMenu", "Show Normal"), OnBar,
                          [preferences](int) { preferences().setStaysOnTop(false); }),
        MenuLine::separator("N1"),
        MenuLine::command("Edit1", QT_TRANSLATE_NOOP("BarMenu", "Edit"), OnBar,
                          [this](int) { commands_->editSettings(settings_->path()); }),
        MenuLine::command("Sleep1", QT_TRANSLATE_NOOP("BarMenu", "Sleep"), OnBar,
                          [this](int) { commands_->startSleep(); }),
        MenuLine::separator("N5"),
        MenuLine::command("About1", QT_TRANSLATE_NOOP("BarMenu", "About"), OnBar,
                          [this](int) { commands_->showAbout(); }),
        MenuLine::command("Help1", QT_TRANSLATE_NOOP("BarMenu", "Help"), OnBar, [this](int) { commands_->showHelp(); }),
        MenuLine::separator("N2"),
        MenuLine::submenu(
            "Properties1", QT_TRANSLATE_NOOP("BarMenu", "Properties..."),
            {
                MenuLine::command("ButtonColor1", QT_TRANSLATE_NOOP("BarMenu", "Button Color All"), OnBar,
                                  [this](int) { colorCommands_->colorAllButtons(); }),
                MenuLine::command("SingleButtonColor1", QT_TRANSLATE_NOOP("BarMenu", "Single Button Color"), OnButton,
                                  [this](int b) { colorCommands_->colorSingleButton(b); }),
                MenuLine::command("TableColor1", QT_TRANSLATE_NOOP("BarMenu", "Table Color"), OnBar,
                                  [this](int) { colorCommands_->colorTable(); }),
                MenuLine::command("DefaultColor1", QT_TRANSLATE_NOOP("BarMenu", "Default Color"), OnBar,
                                  [this](int) { colorCommands_->restoreDefaultColors(); }),
                MenuLine::separator("N6"),
                MenuLine::command("GroupIcon1", QT_TRANSLATE_NOOP("BarMenu", "Group Icon"), OnButton,
                                  [this](int b) { groupIconCommands_->chooseGroupIcon(b); }),
                MenuLine::command("DeleteGroupIcon1", QT_TRANSLATE_NOOP("BarMenu", "Delete Group Icon"), OnButton,
                                  [this](int b) { groupIconCommands_->deleteGroupIcon(b); }),
            }),
        MenuLine::separator("N3"),
        MenuLine::command("Exit1", QT_TRANSLATE_NOOP("BarMenu", "Exit"), OnBar, [this](int) { close(); }),
    };
}

void Bar::restoreFromSettings()
{
    // A settings file that cannot be created, or one that stands there but cannot be read, is
    // reported once; the bar runs on its defaults.
    struct stat info { };
    const bool existed = ::stat(fileNameBytes(settings_->path()).constData(), &info) == 0;
    // The start is one event: one reading of the file (the seeding's, when it seeds).
    const SettingsModel::Event event(*settings_);
    if (!existed)
        runGuarded([this] { settings_->file().seed(); });
    // A file that could not be made has been reported by the seeding already.
    reportUnreadableSettings(existed ? settings_->file().heldProblem() : QString());
    // A file too large to be a settings file is left alone: the bar shows its defaults.
    if (!settings_->file().isRefused())
        placement_->restoreSavedPlace();
    look_->applyAll(settings_->start());
    connect(settings_.get(), &SettingsModel::changedBehind, this,
            [this] { runGuarded([this] { settings_->takeChange(); }); });
}

void Bar::completeAfterFirstPaint()
{
    setWindowIcon(Artwork::windowIcon());
    hideStrip_->setCursor(Artwork::hideCursor());
    look_->showSpokenNames();
    describeBarWindow(this);
}

void Bar::reportUnreadableSettings(const QString& problem)
{
    unreadableAtStart_ = !problem.isEmpty();
    if (unreadableAtStart_)
        Messages::showError(Profile::readProblemMessage(settings_->path(), problem));
}

int Bar::buttonAt(QPoint position) const
{
    const QWidget* under = childAt(position);
    for (BarButton* shown : buttons_)
        if (under == shown)
            return shown->number();
    return 0;
}

void Bar::launch(int b)
{
    // The programs start in order once the click is handled: the bar never waits for them. On a
    // native Wayland bar each gets its token from this click or key, to come to the front with.
    QList<OpenRequest> programs;
    for (const QString& value : ButtonStore(*settings_, b).programsToOpen())
        programs.append({value, QString(), folderOf(value), NativeWayland::activationToken(windowHandle())});
    openFilesInOrder(programs);
    placement_->hider().hideAtEdge();
}

void Bar::recall()
{
    runGuarded([this] { placement_->hider().recall(); });
    button(1)->setFocus(Qt::ActiveWindowFocusReason);
}

void Bar::showBar()
{
    // The first control shown wakes Qt's accessibility bridge, and with it a round trip to the
    // session bus: the controls are shown just after the bar's window is mapped, before its first
    // paint, so that the window need not wait for it.
    QList<QWidget*> controls;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && !control->isHidden()) {
            control->hide();
            controls.append(control);
        }
    }
    placement_->showBar();
    for (QWidget* control : std::as_const(controls))
        control->show();
    button(1)->setFocus(Qt::OtherFocusReason);
}

void Bar::closeEvent(QCloseEvent* event)
{
    runGuarded([this] {
        // A settings file reported unreadable at start, and unreadable still, is left alone
        // without a second word.
        if (unreadableAtStart_ && !Profile::problemWith(settings_->path()).isEmpty())
            return;
        placement_->savePlaceOnClose();
    });
    QWidget::closeEvent(event);
}

void Bar::dragEnterEvent(QDragEnterEvent* event)
{
    drop_->dragEnter(event);
}

void Bar::dragMoveEvent(QDragMoveEvent* event)
{
    drop_->dragMove(event);
}

void Bar::dropEvent(QDropEvent* event)
{
    drop_->drop(event);
}

void Bar::paintEvent(QPaintEvent*)
{
    // The focus marks of the exit icon, the position icon and the hide strip lie on the bar
    // around them; the strip's, inside the bar's edge.
    QPainter painter(this);
    if (showsFocusMark(exitIcon_))
        paintFocusMark(painter, exitIcon_->geometry());
    if (showsFocusMark(positionIcon_))
        paintFocusMark(painter, positionIcon_->geometry());
    if (showsFocusMark(hideStrip_))
        paintFocusMark(painter, hideStrip_->geometry().intersected(rect()).adjusted(2, 2, -1, -1));
}
