// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class BarButton;
class GroupNameDialog;
class QFileDialog;
class QLabel;
class QWidget;
class SettingsFile;

// "Group Icon" and "Delete Group Icon": a picture and a name for a button as a whole, in place
// of the icon and path of its position 1. The picture dialog and the name dialog are made on
// first use and serve the whole run; the name dialog offers the name typed last.
class GroupIconCommands {
public:
    // pictureHolder is the hidden `Image14`, which holds a chosen picture while it is shown.
    GroupIconCommands(QWidget* dialogParent, const SettingsFile& file, QLabel* pictureHolder,
                      std::function<BarButton*(int number)> button);

    void chooseGroupIcon(int button);
    void deleteGroupIcon(int button);

private:
    QWidget* dialogParent_;
    const SettingsFile& file_;
    QLabel* pictureHolder_;
    std::function<BarButton*(int)> button_;
    QFileDialog* pictureDialog_ = nullptr;
    GroupNameDialog* nameDialog_ = nullptr;
};
