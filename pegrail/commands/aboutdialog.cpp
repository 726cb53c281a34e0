// SPDX-License-Identifier: MIT
#include "commands/aboutdialog.h"

#include "art/artwork.h"
#include "commands/dialogparts.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Builds the whole dialog in its constructor at fixed pixel places, with no layout to move things
// later. The labels, the memo and the upper pictures are children of the framed panel, so their
// coordinates count from its corner; the lower pictures and the button count from the dialog's.
// Each name label is handed on to the call that makes its value, which reads the name's finished
// geometry to keep clear of it.
AboutDialog::AboutDialog(QWidget* parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFixedSize(298, 213);
    // A small face, so that each label fits in front of the next one.
    QFont small = font();
    small.setPixelSize(11);
    // Set before any child exists, because children inherit this font and each label measures its
    // text as it is made.
    setFont(small);
    const qreal dpr = devicePixelRatioF();

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Values are fitted to the panel's width, so it is set before they are made: 283 less a gap of
    // 6 ends them by 277.
    panel->setGeometry(8, 8, 283, 161);

    auto* programIcon = DialogParts::picture(panel, "ProgramIcon", Artwork::aboutPicture(dpr), QRect(8, 8, 65, 57));
    programIcon->setScaledContents(true);
    // Each value stands after its name, later than its place where the language's name is longer.
    const auto* productName = DialogParts::label(panel, "ProductName", tr("Product Name"), QPoint(88, 16));
    DialogParts::labelAfter(panel, "Label1", tr("Pegrail 10/6"), QPoint(168, 16), productName);
    const auto* version = DialogParts::label(panel, "Version", tr("Version"), QPoint(88, 32));
    DialogParts::labelAfter(panel, "Label2", QStringLiteral("1.1"), QPoint(136, 32), version);
    DialogParts::picture(panel, "Image1", Artwork::banner(dpr), QRect(75, 47, 203, 33));
    const auto* notice = DialogParts::label(panel, "Copyright", tr("Notice"), QPoint(8, 80));
    DialogParts::labelAfter(panel, "Label3", tr("\u00A9 2024 the Pegrail developers"), QPoint(64, 80), notice);
    auto* commentsLabel = DialogParts::label(panel, "Comments", tr("Comments"), QPoint(8, 104));
    commentsLabel->setWordWrap(true);
    // Replaces the one-line size the label was made with; 8 + 56 ends it at 64, where the memo
    // starts.
    commentsLabel->setGeometry(8, 104, 56, 49);
    QFont smaller = small;
    smaller.setPixelSize(10);
    commentsLabel->setFont(smaller);
    commentsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* memo = new QPlainTextEdit(panel);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(64, 104, 212, 49);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->viewport()->setCursor(Qt::ArrowCursor);
    QPalette face = memo->palette();
    // The text area is filled with the Base role, so the button colour makes it blend into the
    // dialog.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    memo->setPalette(face);
    memo->setPlainText(tr("Pegrail 10/6: ten buttons, six programs each.\n"
                          "Written with C++ and Qt; pictures drawn in code.\n"
                          "Thanks to everyone who tried it and told us what to mend."));

    DialogParts::picture(this, "Image2", Artwork::decorationSmall(dpr), QRect(24, 177, 63, 29));
    DialogParts::picture(this, "Image3", Artwork::decorationLarge(dpr), QRect(216, 174, 60, 35));

    // The read-only memo can take focus too and is made earlier, so the button is named
    // explicitly.
    setFirstFocus(DialogParts::okButton(this, "OKButton", QRect(111, 180, 75, 25)));
}
