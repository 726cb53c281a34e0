#pragma once

#include <QDialog>

// "About": the product's name, version and credits.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
