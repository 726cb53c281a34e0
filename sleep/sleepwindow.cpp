// SPDX-License-Identifier: MIT
#include "sleep/sleepwindow.h"

#include "common/application.h"
#include "common/edgehider.h"
#include "common/imagecontrol.h"
#include "common/mirroring.h"
#include "common/screenplace.h"
#include "common/textfit.h"
#include "sleep/art/sleepart.h"
#include "sleep/launchtimer.h"
#include "sleep/programchooser.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace {

// Works on a copy of the base, so the window's font families carry over and only size and weight
// change.
QFont boldFont(const QFont& base, int pointSize)
{
    QFont font(base);
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

// A label that takes the size of its text, as the window's labels do. Fonts and languages differ:
// a label that would run into the control at its right (at rightLimit) gets a slightly smaller
// font until it ends before it.
QLabel* label(QWidget* parent, const QString& name, QPoint place, const QString& text, const QFont& font,
              int rightLimit = std::numeric_limits<int>::max())
{
    auto* control = new QLabel(text, parent);
    control->setObjectName(name);
    control->move(place);
    control->setFont(font);
    // Comes after move() and setFont(), since where the label ends depends on both. The default
    // rightLimit, the largest int, stands for no neighbour at the right.
    TextFit::endBefore(control, rightLimit);
    return control;
}

// The caller connects the click. A caller that changes the font or adds an icon afterwards has to
// fit the caption again.
QPushButton* button(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                    const QString& hint)
{
    auto* control = new QPushButton(caption, parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    control->setCursor(Qt::PointingHandCursor);
    control->setToolTip(hint);
    TextFit::fitCaption(control);
    return control;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* control = new QLineEdit(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// For pictures that only decorate; one that is to be clicked is an ImageControl instead, as the
// banner is.
QLabel* picture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& pixmap)
{
    auto* control = new QLabel(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    control->setPixmap(pixmap);
    return control;
}

} // namespace

// The number shown is the constant putToSleep() checks against, so the message and the check
// agree: 2147483647 / 60000 rounds down to 35791.
QString SleepWindow::minutesRangeText()
{
    // %n: the languages whose word for minutes follows the number say it by their plural rules.
    return tr("The time must be a whole number of minutes from 0 to %n.", nullptr, MaxMinutes);
}

// The whole help is one source text for the translation lookup, so changing a single word leaves
// it untranslated until the translations follow.
QString SleepWindow::helpText()
{
    return tr("Sleep Help\n"
              "\n"
              "1. Sleep opens the selected program at the time entered.\n"
              "2. The time is in minutes: 60 is one hour, 120 two hours, 180 three hours.\n"
              "\n"
              "3. Some programs take parameters (such as a slash or dash option or a question mark); "
              "enter those the program needs in the Parameters box.\n"
              "\n"
              "4. Clicking \"Put to Sleep\" hides Sleep out of the way.\n"
              "\n"
              "5. When the program wakes up (is opened), Sleep closes; if Sleep is closed before that, "
              "the program will not be opened.\n"
              "\n"
              "6. Touching the left side of the screen unhides Sleep.\n"
              "\n"
              "7. Clicking the right side of Sleep hides it out of the way.");
}

// With Qt::CustomizeWindowHint the title bar gets just the parts listed after it, and the maximize
// button is not among them: the layout has a fixed size.
SleepWindow::SleepWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Sleep"));
    setWindowIcon(SleepArt::windowIcon());
    // Not the last word on the size: the hider's callback widens the window by HiddenSliver while
    // it is at the edge and restores this width afterwards.
    setFixedSize(ClientWidth, ClientHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // A plain sans serif of the narrow kind the layout was made for, where there is one.
    QFont font;
    font.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    // Has to come before createControls(): the bold fonts there are derived from font(), and the
    // labels and captions are fitted with them.
    setFont(font);
    createControls();
    chooser_ = new ProgramChooser(this);
    // The hider's callback resizes hideStrip_, so the controls are made first.
    createHider();

    delayTimer_ = new LaunchTimer(this);
    delayTimer_->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats while enabled; launchSleepingProgram() switches it off before opening the
    // file, so that one delay gives one launch.
    connect(delayTimer_, &LaunchTimer::fired, this, [this] { runGuarded([this] { launchSleepingProgram(); }); });
}

// The controls, the chooser and the timer are children of the window and are deleted with it.
SleepWindow::~SleepWindow() = default;

// Places are pixels in the 424 by 273 client area. The Tab key follows the order of creation, as
// nothing here calls setTabOrder(), so moving a block also moves its stop.
void SleepWindow::createControls()
{
    const qreal dpr = devicePixelRatioF();
    const QFont bold = boldFont(font(), 8);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(1);
    bevel->setGeometry(15, 16, 393, 201);
    // The bevel is only a drawn frame, so the mouse passes through it. Being created first, it
    // also lies below the controls that follow.
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The button at the right starts at x = 277, so the label has to end by 275, which leaves a
    // gap of two pixels. The labels before the edit fields at 207 do the same with 205.
    label(this, QStringLiteral("Label1"), {64, 32}, tr("Select a Program to Put to Sleep:"), bold, 277 - 2);
    auto* selectButton
        = button(this, QStringLiteral("Select_Pro"), {277, 28, 75, 25}, tr("Select..."), tr("Select a Program"));
    connect(selectButton, &QPushButton::clicked, this, [this] { runGuarded([this] { selectProgram(); }); });

    auto* timeLabel = label(this, QStringLiteral("Label2"), {69, 69}, tr("Enter the Time to sleep:"), bold, 207 - 2);
    // The field takes any text; putToSleep() checks it when the button is clicked.
    minutesEdit_ = edit(this, QStringLiteral("Sleep_Time"), {207, 65, 68, 21});
    // Nothing but the hide strip stands to the right of this label, and the strip starts at x =
    // 407.
    auto* minutesLabel = label(this, QStringLiteral("Label5"), {278, 69}, tr("in minutes."), bold, 407);

    auto* parametersLabel
        = label(this, QStringLiteral("Label3"), {48, 100}, tr("Enter the Parameters if any:"), bold, 207 - 2);
    parametersEdit_ = edit(this, QStringLiteral("Pars"), {207, 96, 170, 21});
    // A screen reader names each field by its label, and tells the unit of the minutes.
    timeLabel->setBuddy(minutesEdit_);
    minutesEdit_->setAccessibleDescription(minutesLabel->text());
    parametersLabel->setBuddy(parametersEdit_);

    auto* putButton = button(this, QStringLiteral("Put"), {172, 136, 75, 25}, tr("Put to Sleep"),
                             tr("Click Here to Put the Program to sleep"));
    connect(putButton, &QPushButton::clicked, this, [this] { runGuarded([this] { putToSleep(); }); });

    picture(this, QStringLiteral("Image1"), {29, 171, 32, 32}, SleepArt::programIcon(dpr));

    auto* banner = new ImageControl(this);
    banner->setObjectName(QStringLiteral("Image2"));
    banner->setGeometry(92, 173, 203, 33);
    banner->setPixmap(SleepArt::banner(dpr));
    banner->setCursor(Qt::PointingHandCursor);
    banner->setToolTip(tr("Varnel Home Page"));
    // A picture has no text for a screen reader to speak, so the hint serves as its name too.
    banner->setAccessibleName(banner->toolTip());
    connect(banner, &ImageControl::clicked, this, [this] { runGuarded([this] { openHomePage(); }); });

    QFont large = boldFont(font(), 18);
    large.setItalic(true);
    label(this, QStringLiteral("Label4"), {316, 173}, tr("Sleep"), large, 407);

    picture(this, QStringLiteral("Image3"), {24, 232, 63, 29}, SleepArt::decorationSmall(dpr));
    picture(this, QStringLiteral("Image4"), {336, 229, 60, 35}, SleepArt::decorationLarge(dpr));

    const QFont buttonFont = boldFont(font(), 10);
    auto* closeButton = button(this, QStringLiteral("BitBtn1"), {112, 230, 89, 36}, tr("Close"), tr("Close"));
    closeButton->setFont(buttonFont);
    closeButton->setIcon(SleepArt::closeGlyph(dpr));
    // button() fitted the caption with the inherited 8 point font and no icon; the bold 10 point
    // font and the icon leave less room, so it is fitted again.
    TextFit::fitCaption(closeButton);
    connect(closeButton, &QPushButton::clicked, this, [this] { runGuarded([this] { askToClose(); }); });
    auto* helpButton = button(this, QStringLiteral("BitBtn2"), {226, 230, 89, 36}, tr("Help"), tr("Help"));
    helpButton->setFont(buttonFont);
    helpButton->setIcon(SleepArt::helpGlyph(dpr));
    TextFit::fitCaption(helpButton);
    connect(helpButton, &QPushButton::clicked, this, [this] { runGuarded([this] { showHelp(); }); });

    // The hide strip along the right edge, over everything else.
    hideStrip_ = new ImageControl(this);
    hideStrip_->setObjectName(QStringLiteral("Image5"));
    // 407 + 17 = 424 and -1 + 274 = 273, so the strip ends exactly at the window's right and
    // bottom edges. Hidden, it is 23 wide and ends at 430; with the window's left at -426, four
    // pixels of it reach onto the screen.
    hideStrip_->setGeometry(407, -1, 17, 274);
    hideStrip_->setCursor(Qt::PointingHandCursor);
    hideStrip_->setToolTip(tr("Click to Hide"));
    hideStrip_->setAccessibleName(hideStrip_->toolTip());
    hideStrip_->raise();

    // In a right-to-left language the controls read from the right, mirrored across the bevel;
    // the hide strip stays at the right edge, which is what shows at the screen's edge.
    if (isRightToLeft())
        mirrorPlaces(this, bevel->x(), bevel->x() + bevel->width(), {hideStrip_});
    // hider_ is still null at this point. The lambdas read it only when the strip is used, after
    // the constructor has run createHider().
    connect(hideStrip_, &ImageControl::clicked, this, [this] { runGuarded([this] { hider_->hideAtEdge(); }); });
    connect(hideStrip_, &ImageControl::mouseMove, this,
            [this](QPoint, QPoint global) { runGuarded([this, global] { hider_->touchSliver(global); }); });
}

void SleepWindow::showCentred()
{
    // Moved before it is shown, so it does not appear elsewhere first. size() is already final, as
    // the constructor fixed it.
    move(centredOnDesktop(size()));
    show();
}
