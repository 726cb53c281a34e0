// SPDX-License-Identifier: MIT
#include "aboutdialog.h"

#include "art/artwork.h"
#include "dialogparts.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr char Notice[] = "\xC2\xA9 2024 the Pegrail developers";
constexpr char Credits[] =
    "Pegrail 10/6: ten buttons, six programs each.\n"
    "Written with C++ and Qt; pictures drawn in code.\n"
    "Thanks to everyone who tried it and told us what to mend.";

// Makes a text label at a fixed place in its parent, which owns it. No layout manages it, so
// adjustSize gives it the extent of its text in the font inherited at that moment.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->adjustSize();
    control->move(place);
    return control;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, DialogParts::FixedDialogFlags)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // All children sit at absolute pixel positions, so the size must not change: the panel, for
    // one, ends at x = 8 + 283 = 291 of 298.
    setFixedSize(298, 213);
    // A small face, so that each label fits in front of the next one.
    QFont small = font();
    // Set before any child exists: the labels measure themselves once, on creation, and would keep
    // a size taken from a larger font.
    small.setPixelSize(11);
    setFont(small);
    const qreal dpr = devicePixelRatioF();

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel_->setGeometry(8, 8, 283, 161);

    programIcon_ = DialogParts::picture(panel_, "ProgramIcon", Artwork::aboutPicture(dpr), QRect(8, 8, 65, 57));
    programIcon_->setScaledContents(true);
    productNameLabel_ = label(panel_, "ProductName", QStringLiteral("Product Name"), QPoint(88, 16));
    productName_ = label(panel_, "Label1", QStringLiteral("Pegrail 10/6"), QPoint(168, 16));
    versionLabel_ = label(panel_, "Version", QStringLiteral("Version"), QPoint(88, 32));
    version_ = label(panel_, "Label2", QStringLiteral("1.1"), QPoint(136, 32));
    banner_ = DialogParts::picture(panel_, "Image1", Artwork::banner(dpr), QRect(75, 47, 203, 33));
    noticeLabel_ = label(panel_, "Copyright", QStringLiteral("Notice"), QPoint(8, 80));
    notice_ = label(panel_, "Label3", QString::fromUtf8(Notice), QPoint(64, 80));
    commentsLabel_ = label(panel_, "Comments", QStringLiteral("Comments"), QPoint(8, 104));
    commentsLabel_->setWordWrap(true);
    // Replaces the size that adjustSize chose: 8 + 56 = 64, just where the memo begins, and both
    // are 49 high.
    commentsLabel_->setGeometry(8, 104, 56, 49);
    QFont smaller = small;
    smaller.setPixelSize(10);
    commentsLabel_->setFont(smaller);
    commentsLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    memo_ = new QPlainTextEdit(panel_);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(64, 104, 212, 49);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The mouse is over the viewport, not the edit itself, so the text cursor has to be replaced
    // there.
    memo_->viewport()->setCursor(Qt::ArrowCursor);
    QPalette face = memo_->palette();
    // Base is what the edit paints behind its text; with the button colour it no longer looks like
    // a field to type in.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    memo_->setPalette(face);
    memo_->setPlainText(QString::fromLatin1(Credits));

    decorationSmall_ = DialogParts::picture(this, "Image2", Artwork::decorationSmall(dpr), QRect(24, 177, 63, 29));
    decorationLarge_ = DialogParts::picture(this, "Image3", Artwork::decorationLarge(dpr), QRect(216, 174, 60, 35));

    okButton_ = DialogParts::okButton(this, "OKButton", QRect(111, 180, 75, 25));
}

// Runs at every show, so a dialog that was moved and closed is centred again when reopened. The
// focus is set explicitly because the memo, made earlier, can take it too.
void AboutDialog::showEvent(QShowEvent* event)
{
    DialogParts::centreOnDesktop(this);
    QDialog::showEvent(event);
    okButton_->setFocus();
}
