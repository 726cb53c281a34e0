/*
 * Builds a fixed-size dialog with one text field and an OK button. OK just accepts; the text stays
 * in the field, where the caller reads it through text(). Each showing centres the dialog and
 * returns the focus to the field.
 */
#include "tgroupdlg1.h"

#include "dialogparts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* boldLabel(QWidget* parent, const char* name, const char* text, QPoint place)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // The size is taken after the font is set, because bold text is wider and would be cut off at
    // the plain width.
    label->adjustSize();
    label->move(place);
    return label;
}

} // namespace

TGroupDlg1::TGroupDlg1(QWidget* parent)
    : QDialog(parent, DialogParts::FixedDialogFlags)
{
    setObjectName(QStringLiteral("GroupDlg1"));
    setWindowTitle(QStringLiteral("Program Group Name"));
    setFixedSize(313, 181);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(120, 148, 75, 25);
    OKBtn->setCursor(Qt::PointingHandCursor);
    // Enter pressed in the field then works as a click on OK.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 297, 129);

    Label1 = boldLabel(this, "Label1", "Enter the Program Group Name:", QPoint(64, 32));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(65, 56, 177, 21);

    Label2 = boldLabel(this, "Label2", "This will be the Hint for the Button.", QPoint(55, 96));
}

QString TGroupDlg1::text() const
{
    return Edit1->text();
}

void TGroupDlg1::showEvent(QShowEvent* event)
{
    DialogParts::centreOnDesktop(this);
    QDialog::showEvent(event);
    FormShow();
}

void TGroupDlg1::FormShow()
{
    // The instance is reused, so without this the focus could still be on the OK button from the
    // last showing.
    Edit1->setFocus();
}

void TGroupDlg1::OKBtnClick()
{
    accept();
}
