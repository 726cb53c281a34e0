// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

class GroupNameDialog;
class QFileDialog;
class QWidget;
class SettingsModel;

// "Group Icon" and "Delete Group Icon": a picture and a name for a button as a whole, in place
// of the icon and path of its position 1. The picture dialog and the name dialog are made on
// first use and serve the whole run; the name dialog offers the name typed last. The picture is
// loaded, to see that it can be, before anything is written. They store the group; the button
// shows what the model tells.
class GroupIconCommands {
    Q_DECLARE_TR_FUNCTIONS(GroupIconCommands)

public:
    GroupIconCommands(QWidget* dialogParent, SettingsModel& model);

    void chooseGroupIcon(int button);
    void deleteGroupIcon(int button);

private:
    QWidget* dialogParent_;
    SettingsModel& model_;
    QFileDialog* pictureDialog_ = nullptr;
    GroupNameDialog* nameDialog_ = nullptr;
};
