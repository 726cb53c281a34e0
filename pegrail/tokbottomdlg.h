#pragma once

#include <QDialog>

// "Help": the bar's help text, with the banner that opens the home page.
class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);
};
