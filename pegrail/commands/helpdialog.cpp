// SPDX-License-Identifier: MIT
#include "commands/helpdialog.h"

#include "commands/dialogparts.h"

#include "art/artwork.h"
#include "common/application.h"
#include "common/hint.h"
#include "common/homepage.h"
#include "common/imagecontrol.h"
#include "common/opener.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Each section: its heading, then its lines.
struct HelpSection {
    // Both strings are the English source texts and serve as lookup keys: helpText() passes them
    // to tr() when the text is built.
    const char* heading;
    const char* lines;
};

// The order here is the order in the memo. QT_TRANSLATE_NOOP only marks a string for extraction
// and leaves it untranslated; its context must stay "HelpDialog", the class whose tr() looks it
// up, or the translation would not be found.
constexpr HelpSection HelpSections[] = {
    {QT_TRANSLATE_NOOP("HelpDialog", "MENU:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Right-click any of the ten buttons to open the menu.\n"
                       "Commands for one button act on the button you clicked.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "BUTTON SETUP:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Drag a program or a document from the file manager\n"
                       "and drop it on a button. A button holds up to six\n"
                       "programs; each drop fills the first free position.\n"
                       "One click on the button opens all of them in order.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "DELETE PROGRAMS:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Choose \"Delete Programs\" in the menu to open the list\n"
                       "of the button's programs. Click a program in the list\n"
                       "and answer Yes to delete it from the list.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "BUTTON COLOR:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Under \"Properties...\" choose \"Button Color All\"\n"
                       "and pick a colour for all ten buttons.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "TABLE COLOR:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Under \"Properties...\" choose \"Table Color\" and pick\n"
                       "the colour of the bar behind the buttons.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "DEFAULT COLOR:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Under \"Properties...\" choose \"Default Color\": the\n"
                       "buttons and the table take the computer's button-face\n"
                       "colour again.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "SINGLE BUTTON COLOR:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Under \"Properties...\" choose \"Single Button Color\"\n"
                       "to colour only the button you right-clicked.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "POSITION:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "To move the bar, hold the left mouse button down on\n"
                       "the position icon (three disks) at its left end and\n"
                       "drag the bar where you want it.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "TO CHANGE A LIST POSITION:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "To put a program at a chosen position, delete that\n"
                       "position with \"Delete Programs\" and drop the program\n"
                       "on the button again. The list also just shows a\n"
                       "button's programs: its top line closes it without\n"
                       "deleting anything.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "GROUP ICON:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Under \"Properties...\" choose \"Group Icon\", pick the\n"
                       "icon in the picture dialog, then enter the hint (the\n"
                       "program group name) and press OK.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "DELETE GROUP ICON:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Under \"Properties...\" choose \"Delete Group Icon\" and\n"
                       "answer Yes. The button then shows the icon and hint of\n"
                       "the program in position 1, or nothing when position 1\n"
                       "is empty.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "ALWAYS ON TOP:"),
     QT_TRANSLATE_NOOP("HelpDialog", "\"Always on Top\" keeps the bar above all other windows.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "SHOW NORMAL:"),
     QT_TRANSLATE_NOOP("HelpDialog", "\"Show Normal\" lets other windows cover the bar.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "SHOW/HIDE:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Click the right-hand end of the bar to hide it at the\n"
                       "left edge of the screen. Touch its visible edge there\n"
                       "with the mouse to show it again. The program's taskbar\n"
                       "button shows or hides it too.")},
    {QT_TRANSLATE_NOOP("HelpDialog", "EXIT:"),
     QT_TRANSLATE_NOOP("HelpDialog",
                       "Click the exit icon (a door) at the right end of the\n"
                       "bar, or choose \"Exit\" in the menu.")},
};

} // namespace

// Flattens the table into one list of lines and joins it. In English the sections give 15
// headings, 41 text lines and 15 empty lines, 71 in all, and the padding brings that to 78. The
// text is in the language installed at the time of the call.
QString HelpDialog::helpText()
{
    QStringList lines;
    for (const HelpSection& section : HelpSections) {
        lines.append(tr(section.heading));
        // A section's lines are translated as one message and split afterwards, so a translation
        // may break its text into more or fewer lines than the English.
        lines.append(tr(section.lines).split(QLatin1Char('\n')));
        lines.append(QString());
    }
    // The join puts line ends only between entries, so the text ends in a blank, not in a line
    // end. These lines follow the empty one that closes the last section and let that section
    // scroll further up.
    for (int i = 0; i < 7; ++i)
        lines.append(QStringLiteral(" "));
    return lines.join(QLatin1Char('\n'));
}

// Builds every control once, at fixed places in a window of fixed size; as children of the dialog
// they are deleted with it. The memo is filled here too, so an open or reused dialog keeps the
// language it was made in.
HelpDialog::HelpDialog(QWidget* parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(tr("Help"));
    setFixedSize(546, 443);
    // Read once: the three pictures below are all requested for the pixel ratio the dialog has
    // while it is being built.
    const qreal dpr = devicePixelRatioF();

    // Made before the memo because later siblings stack above earlier ones: the other way round,
    // the frame would lie over the memo and take its mouse clicks. The memo sits 8 pixels inside
    // it on all four sides, for example 8 + 529 = 537 against 16 + 513 = 529 at the right.
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 529, 393);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(16, 16, 513, 377);
    memo->setReadOnly(true);
    // With the bar permanently there, the width left for the text does not depend on its length.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Goes with the missing horizontal bar: a line wider than the memo, as a translation may have,
    // wraps instead of running out of sight.
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Set on the viewport, since that is the widget under the mouse over the text and it has a
    // text cursor of its own.
    memo->viewport()->setCursor(Qt::ArrowCursor);
    QFont memoFont(QStringLiteral("Sans Serif"), 10);
    // The hint guides the choice of a substitute where no family of that name is installed.
    memoFont.setStyleHint(QFont::SansSerif);
    memoFont.setBold(true);
    memo->setFont(memoFont);
    // A changed copy of the memo's own palette, so the other roles, such as the selection colours,
    // stay as they were. Background and text are set together: with only one of them fixed, a dark
    // desktop theme could put light text on the silver.
    QPalette silver = memo->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    silver.setColor(QPalette::Text, Qt::black);
    memo->setPalette(silver);
    memo->setPlainText(helpText());

    // The bottom row starts below the bevel, which ends at y 401. The banner, the OK button and
    // the first decoration share a middle line at 424.5, such as 408 + 33 / 2 here and 412 + 25 /
    // 2 for the button.
    auto* banner = new ImageControl(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(16, 408, 203, 33);
    banner->setAlignment(Qt::AlignCenter);
    banner->setPixmap(Artwork::banner(dpr));
    banner->setCursor(Qt::PointingHandCursor);
    setHint(banner, tr("Varnel Home Page"));
    // The dialog is the connection's context object, so the connection goes when the dialog does
    // and the captured pointer is not used after that.
    connect(banner, &ImageControl::clicked, this, [this] { runGuarded([this] { openHomePage(); }); });

    DialogParts::picture(this, "Image2", Artwork::decorationSmall(dpr), QRect(344, 410, 63, 29));
    DialogParts::picture(this, "Image3", Artwork::decorationLarge(dpr), QRect(446, 406, 60, 35));

    // The focus returns to OK at each show, even when the reader last left it in the memo.
    setFirstFocus(DialogParts::okButton(this, "OKBtn", QRect(235, 412, 75, 25)));
}

// Reached through the banner's click. The address is plain ASCII, so the Latin-1 conversion gives
// it back unchanged.
void HelpDialog::openHomePage()
{
    // The home page opens in the browser; the dialog stays open.
    openFile(QString::fromLatin1(HomePageUrl));
}
