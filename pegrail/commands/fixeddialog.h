// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The base of the bar's fixed dialogs: a title bar with a close box only. Whenever one is shown it
// stands in the middle of the desktop with the focus on its first control, however it was left.
// In a right-to-left language its controls stand mirrored, as a layout would place them.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

protected:
    // The control that has the focus whenever the dialog opens.
    void setFirstFocus(QWidget* control) { firstFocus_ = control; }
    void showEvent(QShowEvent* event) override;

private:
    void centreOnDesktop();

    QWidget* firstFocus_ = nullptr;
    bool mirrored_ = false;
};
