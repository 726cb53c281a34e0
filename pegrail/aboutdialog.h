// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// Forward declarations are enough, as the class holds only pointers to these.
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "About": the product's name, version, notice and credits.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // None of these pointers owns its widget: the dialog deletes the panel as its child, and the
    // panel deletes its own children, so the class needs no destructor for them.
    QFrame* panel_ = nullptr;
    QLabel* programIcon_ = nullptr;
    QLabel* productNameLabel_ = nullptr;
    QLabel* productName_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* banner_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* commentsLabel_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* decorationSmall_ = nullptr;
    QLabel* decorationLarge_ = nullptr;
    QPushButton* okButton_ = nullptr;
};
