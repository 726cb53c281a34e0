#pragma once

#include <QDialog>

class ImageControl;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Help": the bar's help text, with the banner that opens the home page.
class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    // The help memo: fifteen sections, each a heading in capitals, a few lines and an empty
    // line, then seven lines holding a single blank.
    static QString helpText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Image1Click();

    QFrame* Bevel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    ImageControl* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* OKBtn = nullptr;
};
