// SPDX-License-Identifier: MIT
#include "commands/groupnamedialog.h"

#include "commands/dialogparts.h"

#include <QFrame>
#include <QLineEdit>

// The places are written for left-to-right reading. The base class mirrors the children once, at
// the first show, so a control added after that would keep its unmirrored place.
GroupNameDialog::GroupNameDialog(QWidget* parent)
    : FixedDialog(parent)
{
    setObjectName(QStringLiteral("GroupDlg1"));
    setWindowTitle(tr("Program Group Name"));
    setFixedSize(313, 181);

    DialogParts::okButton(this, "OKBtn", QRect(120, 148, 75, 25));

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 297, 129);

    // The texts keep their places where they fit inside the bevel, in any language.
    const QRect room = bevel->geometry().adjusted(8, 0, -8, 0);
    // The room starts at x 16 and is 281 wide: the bevel's 297 less 8 pixels on either side.
    DialogParts::labelWithin(this, "Label1", tr("Enter the Program Group Name:"), QPoint(64, 32), room,
                             DialogParts::Face::Bold);

    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("Edit1"));
    nameEdit_->setGeometry(65, 56, 177, 21);
    setFirstFocus(nameEdit_);

    DialogParts::labelWithin(this, "Label2", tr("This will be the Hint for the Button."), QPoint(55, 96), room,
                             DialogParts::Face::Bold);
}

// Reads the field as it stands, neither trimmed nor checked, so it is empty until something is
// typed.
QString GroupNameDialog::text() const
{
    return nameEdit_->text();
}
