// SPDX-License-Identifier: MIT
#pragma once

#include "commands/fixeddialog.h"

// "About": the product's name, version, notice and credits.
class AboutDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};
