// SPDX-License-Identifier: MIT
#include "bar.h"

#include "application.h"
#include "art/artwork.h"
#include "baraccessibility.h"
#include "barbutton.h"
#include "barcommands.h"
#include "barkeyboard.h"
#include "barlook.h"
#include "barmenu.h"
#include "barplacement.h"
#include "barpreferences.h"
#include "buttondrop.h"
#include "buttonstore.h"
#include "colorcommands.h"
#include "filenames.h"
#include "groupiconcommands.h"
#include "hint.h"
#include "iconbutton.h"
#include "imagecontrol.h"
#include "messages.h"
#include "opener.h"
#include "programlist.h"
#include "settings.h"
#include "settingslocation.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QMenu>
#include <QPainter>

#include <sys/stat.h>

// Builds the launcher window and passes what the user does to the part that handles it. The
// constructor makes the controls, then the parts that need them, then applies the saved state;
// that order matters because later steps use the pointers set by earlier ones. Afterwards control
// arrives through signals, the menu's commands and Qt's event handlers, and the work that may fail
// mostly runs inside runGuarded. The parts share one settings object owned by the bar, and a flag
// set at start decides whether closing may write to it.
static_assert(Bar::HiddenLeft == BarPlacement::HiddenLeft);
// Bar repeats these two numbers so that its header need not include the others; a mismatch stops
// the build. Inside Bar's members, plain ButtonCount means the class's own constant.
static_assert(Bar::ButtonCount == ButtonCount);

namespace {

// The control belongs to `parent`. It starts without a pixmap: the position icon is given one
// afterwards, while the hide strip gets none here.
ImageControl* picture(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* control = new ImageControl(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    control->setAlignment(Qt::AlignCenter);
    return control;
}

} // namespace

// Members are initialised in the order bar.h declares them. preferences_ takes a reference to
// *settings_, so settings_ has to stay declared before it.
Bar::Bar(const QString& programPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , programPath_(programPath)
    // One path for the whole run: every read, write and "Edit" uses it.
    , settings_(std::make_unique<SettingsFile>(chooseSettingsPath(programPath)))
    , preferences_(std::make_unique<BarPreferences>(*settings_))
{
    setObjectName(QStringLiteral("Form1"));
    // Taskbars and window switchers list the bar under the application's title.
    setWindowTitle(applicationTitle());
    setWindowIcon(Artwork::windowIcon());
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette face = palette();
    // The background fill uses the Window colour, so this gives the bar the face colour of a
    // button.
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAcceptDrops(true);
    installBarAccessibility();
    createControls();
    wireParts();
    restoreFromSettings();
    // Whenever the bar gets the keyboard, button 1 has it: Return and the menu keys act at once.
    button(1)->setFocus(Qt::OtherFocusReason);
}

// Defined here because the unique_ptr members need complete types, which the header only
// forward-declares. Child widgets are deleted later, by QWidget's destructor, when settings_ and
// preferences_ are already gone, so their destructors must not use either.
Bar::~Bar() = default;

void Bar::createControls()
{
    const qreal dpr = devicePixelRatioF();

    bevel_ = new QFrame(this);
    bevel_->setObjectName(QStringLiteral("Bevel1"));
    bevel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel_->setLineWidth(1);
    bevel_->setGeometry(rect());
    // The bevel covers the whole bar; without this attribute it would take mouse presses meant for
    // the bar's background.
    bevel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    positionIcon_ = picture(this, "Image11", QRect(6, 5, 16, 16));
    positionIcon_->setPixmap(Artwork::positionIcon(dpr));
    positionIcon_->setCursor(Qt::PointingHandCursor);
    positionIcon_->setSpokenName(QStringLiteral("Move or hide the bar"));
    // Where a caption bar would be: the form's caption tells what the icon is for.
    positionIcon_->setAccessibleDescription(QStringLiteral("Click Here to Position the Window..."));
    setHint(positionIcon_, QStringLiteral("Position"));

    // Made in the order Tab goes: the buttons from left to right, then the exit icon.
    for (int b = 1; b <= ButtonCount; ++b)
        buttons_[size_t(b - 1)] = new BarButton(b, this);

    exitIcon_ = new IconButton(this);
    exitIcon_->setObjectName(QStringLiteral("Image12"));
    exitIcon_->setGeometry(269, 5, 16, 16);
    exitIcon_->setPicture(Artwork::exitIcon(dpr));
    exitIcon_->setCursor(Qt::PointingHandCursor);
    exitIcon_->setSpokenName(QStringLiteral("Exit"));
    setHint(exitIcon_, QStringLiteral("Exit"));

    // Only its 4 by 27 strip at the bar's right edge lies inside the bar; its hint shows once
    // the mouse has moved over it.
    hideStrip_ = picture(this, "Image13", QRect(286, 0, 10, 51));
    hideStrip_->setSpokenName(QStringLiteral("Hide the bar"));

    // The program list lies over the whole bar while it is shown.
    programList_ = new ProgramList(this, *settings_);
}

void Bar::wireParts()
{
    // QWidget::destroy() is protected, so the placement gets it as a callback. The placement comes
    // first because the keyboard and the look are both handed its pointer.
    placement_ = new BarPlacement(this, *preferences_, [this] { destroy(); });
    keyboard_ = new BarKeyboard({this, positionIcon_, buttons_, exitIcon_, hideStrip_}, placement_);
    menu_ = new BarMenu(this);
    drop_ = new ButtonDrop(this, *settings_, [this](QPoint position) { return buttonAt(position); });
    commands_ = std::make_unique<BarCommands>(this, programPath_);
    look_ = new BarLook(this, *settings_, *preferences_, buttons_, placement_);
    colorCommands_ = std::make_unique<ColorCommands>(
        this, *preferences_, [this](int b, StoredColor color) { look_->paintButton(b, color); },
        [this](StoredColor color) { look_->paintTable(color); });
    groupIconCommands_ = std::make_unique<GroupIconCommands>(this, *settings_, programList_->pictureHolder(),
                                                             [this](int b) { return button(b); });

    // The drag works with global positions: the icon moves along with the bar, so a position
    // relative to the icon would shift during the drag.
    connect(positionIcon_, &ImageControl::mouseDown, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        keyboard_->noteMouseUse();
        runGuarded([this, global] { placement_->startDrag(global); });
    });
    connect(positionIcon_, &ImageControl::mouseMove, this, [this](QPoint, QPoint global) {
        runGuarded([this, global] { placement_->dragTo(global); });
    });
    connect(positionIcon_, &ImageControl::mouseUp, this, [this](Qt::MouseButton, QPoint, QPoint global) {
        runGuarded([this, global] { placement_->endDrag(global); });
    });

    connect(exitIcon_, &IconButton::clicked, this, [this] { close(); });
    connect(exitIcon_, &IconButton::mouseUsed, keyboard_, &BarKeyboard::noteMouseUse);
    connect(exitIcon_, &IconButton::endOfBarRequested, keyboard_, &BarKeyboard::focusEndOfBar);
    // The signal carries just the direction, so the lambda adds the control from which the focus
    // moves on.
    connect(exitIcon_, &IconButton::focusAlongRequested, keyboard_,
            [this](bool forward) { keyboard_->focusAlong(exitIcon_, forward); });
    connect(placement_, &BarPlacement::recallRequested, this, &Bar::recall);

    connect(hideStrip_, &ImageControl::mouseDown, keyboard_, &BarKeyboard::noteMouseUse);
    connect(hideStrip_, &ImageControl::clicked, this, [this] { runGuarded([this] { placement_->hideByStrip(); }); });
    connect(hideStrip_, &ImageControl::mouseMove, this, [this](QPoint, QPoint global) {
        runGuarded([this, global] { placement_->touchHideStrip(global); });
        // The strip starts without a hint, so the first move sets it and later moves skip this.
        if (hintOf(hideStrip_).isEmpty())
            setHint(hideStrip_, QStringLiteral("Click to Hide"));
    });

    for (BarButton* shown : buttons_) {
        const int b = shown->number();
        connect(shown, &BarButton::clicked, this, [this, b] { runGuarded([this, b] { launch(b); }); });
        connect(shown, &BarButton::hovered, drop_, &ButtonDrop::markHover);
        connect(shown, &BarButton::menuRequested, this, &Bar::openMenu);
        connect(shown, &BarButton::mouseUsed, keyboard_, &BarKeyboard::noteMouseUse);
        connect(shown, &BarButton::endOfBarRequested, keyboard_, &BarKeyboard::focusEndOfBar);
        connect(shown, &BarButton::focusAlongRequested, keyboard_,
                [this, shown](bool forward) { keyboard_->focusAlong(shown, forward); });
    }

    connect(menu_, &BarMenu::commandChosen, this, &Bar::runCommand);
    // The face shows the program in position 1, so deleting that one blanks the button, while
    // deleting position 3, say, leaves the face as it is. The look is told in both cases.
    connect(programList_, &ProgramList::positionDeleted, this, [this](int b, int p) {
        if (p == 1)
            button(b)->showFace(ButtonFace::blank(QString::fromLatin1(ButtonFace::DeletedHint)));
        look_->rememberButton(b);
    });
    connect(programList_, &ProgramList::keyboardReturned, this,
            [this](int b) { button(b)->setFocus(Qt::OtherFocusReason); });
    connect(drop_, &ButtonDrop::stored, look_, &BarLook::rememberButton);
    connect(drop_, &ButtonDrop::positionOneFilled, this,
            [this](int b, const QString& fileName) { button(b)->showFace(ButtonFace::program(fileName)); });
}

QString Bar::settingsPath() const
{
    return settings_->path();
}

void Bar::restoreFromSettings()
{
    // A settings file that cannot be created, or one that stands there but cannot be read, is
    // reported once; the bar runs on its defaults.
    struct stat info {};
    // stat fails for a missing file, but also for a path that cannot be reached; both lead to
    // seeding. Success shows just that something is there, not that it can be read, hence the
    // separate check in the other branch.
    if (::stat(fileNameBytes(settings_->path()).constData(), &info) != 0)
        runGuarded([this] { settings_->seed(); });
    else
        reportUnreadableSettings();

    placement_->restoreSavedPlace();
    hideStrip_->setCursor(Artwork::hideCursor());
    look_->applyAll();
}

void Bar::reportUnreadableSettings()
{
    const QString problem = Profile::problemWith(settings_->path());
    unreadableAtStart_ = !problem.isEmpty();
    // Both values go in through one arg call, which replaces them in a single pass; with chained
    // calls, a path containing "%2" would take the place of the problem text.
    if (unreadableAtStart_)
        Messages::showError(QStringLiteral("Cannot read the settings file \"%1\": %2").arg(Messages::visible(settings_->path()), problem));
}

void Bar::runCommand(BarCommand command)
{
    // Read once, so the action and the later rememberButton call concern the same button even if
    // the menu's own number changes meanwhile.
    const int b = menu_->button();
    const bool perButton = command == BarCommand::DeletePrograms || command == BarCommand::SingleButtonColor
        || command == BarCommand::GroupIcon || command == BarCommand::DeleteGroupIcon;
    // The per-button commands act on the button the menu was opened on, and on no other.
    if (perButton && b == 0)
        return;
    // Placed after the early return, so a command that is turned away leaves no beginCommand
    // without its endCommand.
    look_->beginCommand();
    runGuarded([&] {
        switch (command) {
        case BarCommand::DeletePrograms:
            // Deletions come back through positionDeleted, whose handler calls rememberButton
            // itself; that is why the second switch has no case for this command.
            programList_->show(b, menu_->openedByKeyboard());
            break;
        case BarCommand::AlwaysOnTop:
            placement_->chooseAlwaysOnTop();
            break;
        case BarCommand::ShowNormal:
            placement_->chooseShowNormal();
            break;
        case BarCommand::Edit:
            commands_->editSettings(settings_->path());
            break;
        case BarCommand::Sleep:
            commands_->startSleep();
            break;
        case BarCommand::About:
            commands_->showAbout();
            break;
        case BarCommand::Help:
            commands_->showHelp();
            break;
        case BarCommand::ButtonColor:
            colorCommands_->colorAllButtons();
            break;
        case BarCommand::SingleButtonColor:
            colorCommands_->colorSingleButton(b);
            break;
        case BarCommand::TableColor:
            colorCommands_->colorTable();
            break;
        case BarCommand::DefaultColor:
            colorCommands_->restoreDefaultColors();
            break;
        case BarCommand::GroupIcon:
            groupIconCommands_->chooseGroupIcon(b);
            break;
        case BarCommand::DeleteGroupIcon:
            groupIconCommands_->deleteGroupIcon(b);
            break;
        case BarCommand::Exit:
            // close() delivers closeEvent at once, and endCommand still runs afterwards, so the
            // bar must not be set to delete itself on closing.
            close();
            break;
        }
    });
    switch (command) {
    case BarCommand::AlwaysOnTop:
    case BarCommand::ShowNormal:
        look_->rememberStacking();
        break;
    case BarCommand::ButtonColor:
    case BarCommand::SingleButtonColor:
    case BarCommand::TableColor:
    case BarCommand::DefaultColor:
        look_->rememberColors();
        break;
    case BarCommand::GroupIcon:
    case BarCommand::DeleteGroupIcon:
        look_->rememberButton(b);
        break;
    default:
        break;
    }
    look_->endCommand();
}

int Bar::buttonAt(QPoint position) const
{
    // childAt gives the topmost visible child, or null where there is none. Null, another control
    // or the open program list matches no button and gives 0.
    const QWidget* under = childAt(position);
    for (BarButton* shown : buttons_)
        if (under == shown)
            return shown->number();
    return 0;
}

void Bar::launch(int b)
{
    // The programs start in order once the click is handled: the bar never waits for them.
    QList<OpenRequest> programs;
    for (const QString& value : ButtonStore(*settings_, b).programsToOpen())
        programs.append({value, QString(), folderOf(value)});
    // A button without programs passes an empty list, and the bar goes to the edge all the same.
    openFilesInOrder(programs);
    placement_->hideAtEdge();
}

void Bar::openMenu(int b, QPoint globalPosition, bool byKeyboard)
{
    menu_->openFor(b, globalPosition, byKeyboard);
}

void Bar::recall()
{
    runGuarded([this] { placement_->recall(); });
    button(1)->setFocus(Qt::ActiveWindowFocusReason);
}

void Bar::showBar()
{
    placement_->showBar();
}

void Bar::savePlace()
{
    placement_->savePlace();
}

void Bar::moveToSavedPlace()
{
    placement_->moveToSavedPlace();
}

void Bar::hideAtEdge()
{
    placement_->hideAtEdge();
}

bool Bar::isHiddenAtEdge() const
{
    return placement_->isHiddenAtEdge();
}

// Reads from the same ButtonDrop that the buttons' hovered signals mark.
int Bar::hoverFlag(int b) const
{
    return drop_->hoverFlag(b);
}

QMenu* Bar::popupMenu() const
{
    return menu_->menu();
}

void Bar::closeEvent(QCloseEvent* event)
{
    // Both conditions must hold to skip the save: a file repaired while the bar ran is written
    // again, and one that was readable at start is not checked here. The return leaves just the
    // lambda, so the base class still gets the event.
    runGuarded([this] {
        // A settings file reported unreadable at start, and unreadable still, is left alone
        // without a second word.
        if (unreadableAtStart_ && !Profile::problemWith(settings_->path()).isEmpty())
            return;
        placement_->savePlaceOnClose();
    });
    QWidget::closeEvent(event);
}

// The bar takes drags as a whole; ButtonDrop finds the button under the pointer through the
// buttonAt callback it got in wireParts.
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

void Bar::keyPressEvent(QKeyEvent* event)
{
    // A key that no control took: with no control focused, the arrows, Home and End find one.
    if (!keyboard_->barKey(event))
        QWidget::keyPressEvent(event);
}

void Bar::mousePressEvent(QMouseEvent* event)
{
    // Covers presses that reach the bar itself; the controls report theirs through the connections
    // made in wireParts.
    keyboard_->noteMouseUse();
    QWidget::mousePressEvent(event);
}

void Bar::paintEvent(QPaintEvent*)
{
    // The focus marks of the exit icon, the position icon and the hide strip lie on the bar
    // around them; the strip's, inside the bar's edge.
    QPainter painter(this);
    // The exit icon knows its own focus state, while for the two image controls the keyboard part
    // is asked.
    if (exitIcon_->showsFocusMark())
        paintFocusMark(painter, exitIcon_->geometry());
    if (keyboard_->showsFocusMark(positionIcon_))
        paintFocusMark(painter, positionIcon_->geometry());
    // The strip reaches beyond the bar, so it is clipped first: (286, 0) with size 10 by 51
    // becomes 4 by 27. The adjustment then leaves a rectangle at (288, 2), 1 wide and 24 high.
    if (keyboard_->showsFocusMark(hideStrip_))
        paintFocusMark(painter, hideStrip_->geometry().intersected(rect()).adjusted(2, 2, -1, -1));
}
