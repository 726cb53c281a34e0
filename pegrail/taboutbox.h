/*
 * A dialog that is complete once constructed; what is left for each showing is its position and
 * the focus.
 */
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "About": the product's name, version, notice and credits.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Comments = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    // The one widget pointer used after construction, by showEvent, so the constructor must have
    // set it before the dialog is shown.
    QPushButton* OKButton = nullptr;
};
