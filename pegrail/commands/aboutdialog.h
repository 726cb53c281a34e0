// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QPushButton;

// "About": the product's name, version, notice and credits.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* okButton_ = nullptr;
};
