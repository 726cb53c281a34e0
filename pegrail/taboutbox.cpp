/*
 * Builds a dialog of fixed size whose whole content is laid out once, in the constructor, at pixel
 * coordinates. The texts and the memo sit in a framed panel, with two pictures and the OK button
 * in the strip below it. Widgets made here get the panel or the dialog as parent, which deletes
 * them. Each showing then centres the dialog and moves the focus.
 */
#include "taboutbox.h"

#include "art/artwork.h"
#include "dialogparts.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Has to be read with fromUtf8: the two escaped bytes are one character in UTF-8, and fromLatin1
// would show two.
constexpr char Notice[] = "\xC2\xA9 2024 the Pegrail developers";
constexpr char Credits[] =
    "Pegrail 10/6: ten buttons, six programs each.\n"
    "Written with C++ and Qt; pictures drawn in code.\n"
    "Thanks to everyone who tried it and told us what to mend.";

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->adjustSize();
    control->move(place);
    return control;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, DialogParts::FixedDialogFlags)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(298, 213);
    // A small face, so that each label fits in front of the next one.
    QFont small = font();
    small.setPixelSize(11);
    // Comes before the labels are made, because label() sizes each one just once, in the font it
    // inherits at that moment.
    setFont(small);
    const qreal dpr = devicePixelRatioF();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 283, 161);

    ProgramIcon = DialogParts::picture(Panel1, "ProgramIcon", Artwork::aboutPicture(dpr), QRect(8, 8, 65, 57));
    ProgramIcon->setScaledContents(true);
    ProductName = label(Panel1, "ProductName", QStringLiteral("Product Name"), QPoint(88, 16));
    Label1 = label(Panel1, "Label1", QStringLiteral("Pegrail 10/6"), QPoint(168, 16));
    Version = label(Panel1, "Version", QStringLiteral("Version"), QPoint(88, 32));
    Label2 = label(Panel1, "Label2", QStringLiteral("1.1"), QPoint(136, 32));
    Image1 = DialogParts::picture(Panel1, "Image1", Artwork::banner(dpr), QRect(75, 47, 203, 33));
    Copyright = label(Panel1, "Copyright", QStringLiteral("Notice"), QPoint(8, 80));
    Label3 = label(Panel1, "Label3", QString::fromUtf8(Notice), QPoint(64, 80));
    Comments = label(Panel1, "Comments", QStringLiteral("Comments"), QPoint(8, 104));
    Comments->setWordWrap(true);
    // Replaces the size and place that label() gave: from x 8, a width of 56 ends at 64, where
    // Memo1 begins.
    Comments->setGeometry(8, 104, 56, 49);
    QFont smaller = small;
    smaller.setPixelSize(10);
    Comments->setFont(smaller);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(64, 104, 212, 49);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The cursor is set on the viewport, the child widget that lies under the mouse and otherwise
    // shows a text beam.
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Memo1->setPalette(face);
    Memo1->setPlainText(QString::fromLatin1(Credits));

    // The panel ends at y 169 (8 + 161), so this row starts below it, and its lowest edge, 209,
    // stays within the height of 213.
    Image2 = DialogParts::picture(this, "Image2", Artwork::decorationSmall(dpr), QRect(24, 177, 63, 29));
    Image3 = DialogParts::picture(this, "Image3", Artwork::decorationLarge(dpr), QRect(216, 174, 60, 35));

    OKButton = DialogParts::okButton(this, "OKButton", QRect(111, 180, 75, 25));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    DialogParts::centreOnDesktop(this);
    QDialog::showEvent(event);
    // Memo1 can take the focus too, so the button is given it explicitly, at every showing.
    OKButton->setFocus();
}
