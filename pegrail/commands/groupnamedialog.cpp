// SPDX-License-Identifier: MIT
#include "groupnamedialog.h"

#include "dialogparts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The label is measured after the bold font is set, since bold text is wider and the plain size
// would cut it off. The place is the top left corner in the parent's coordinates; the parent owns
// the label.
QLabel* boldLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->adjustSize();
    label->move(place);
    return label;
}

} // namespace

GroupNameDialog::GroupNameDialog(QWidget* parent)
    : QDialog(parent, DialogParts::FixedDialogFlags)
{
    setObjectName(QStringLiteral("GroupDlg1"));
    setWindowTitle(tr("Program Group Name"));
    setFixedSize(313, 181);

    auto* okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("OKBtn"));
    okButton->setGeometry(120, 148, 75, 25);
    okButton->setCursor(Qt::PointingHandCursor);
    // As the default button, OK is also pressed by Enter in the name field.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { acceptName(); });

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 297, 129);

    boldLabel(this, "Label1", tr("Enter the Program Group Name:"), QPoint(64, 32));

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("Edit1"));
    nameEdit_->setGeometry(65, 56, 177, 21);

    boldLabel(this, "Label2", tr("This will be the Hint for the Button."), QPoint(55, 96));
}

// The text comes back as typed: untrimmed, and empty when nothing was entered.
QString GroupNameDialog::text() const
{
    return nameEdit_->text();
}

// QDialog::showEvent places a dialog that has no position yet, so the centring comes first. The
// focus is set at every showing because the same instance is shown again.
void GroupNameDialog::showEvent(QShowEvent* event)
{
    DialogParts::centreOnDesktop(this);
    QDialog::showEvent(event);
    focusName();
}

void GroupNameDialog::focusName()
{
    nameEdit_->setFocus();
}

void GroupNameDialog::acceptName()
{
    accept();
}
