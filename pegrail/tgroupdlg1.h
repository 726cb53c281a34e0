#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Program Group Name": asks for the hint of a button's group icon. One instance serves the
// whole run, so the name typed last is offered again.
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
    QLineEdit* Edit1 = nullptr;
};
