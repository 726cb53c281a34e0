// SPDX-License-Identifier: MIT
#pragma once

#include "commands/fixeddialog.h"

class QLineEdit;

// "Program Group Name": asks for the hint of a button's group icon. One instance serves the
// whole run and its field is never cleared, so the name typed last is offered again. However
// the dialog is closed (OK, Enter, the close box), the caller takes the text in the field.
class GroupNameDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit GroupNameDialog(QWidget* parent = nullptr);
    QString text() const;

private:
    QLineEdit* nameEdit_ = nullptr;
};
