#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Program Group Name": asks for the hint of a button's group icon. One instance serves the
// whole run and its field is never cleared, so the name typed last is offered again. However
// the dialog is closed (OK, Enter, the close box), the caller takes the text in the field.
class TGroupDlg1 : public QDialog {
    Q_OBJECT
public:
    explicit TGroupDlg1(QWidget* parent = nullptr);
    QString text() const;
    QLineEdit* edit() const { return Edit1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void OKBtnClick();

    QPushButton* OKBtn = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
};
