// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QPushButton;

// "Help": the bar's help text, with the banner that opens the home page.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);

    // The help memo: fifteen sections, each a heading in capitals, a few lines and an empty
    // line, then seven lines holding a single blank.
    static QString helpText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openHomePage();

    QPushButton* okButton_ = nullptr;
};
