// SPDX-License-Identifier: MIT
#pragma once

#include "commands/fixeddialog.h"

// "Help": the bar's help text, with the banner that opens the home page.
class HelpDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);

    // The help memo: fifteen sections, each a heading in capitals, a few lines and an empty
    // line, then seven lines holding a single blank.
    static QString helpText();

private:
    void openHomePage();
};
