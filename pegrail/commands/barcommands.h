// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class AboutDialog;
class HelpDialog;
class QWidget;

// The menu's small commands: "Edit" (the settings file in the desktop's text editor), "Sleep"
// (the sleep beside the bar), "About" and "Help" (made on first use, kept for the run).
class BarCommands {
public:
    BarCommands(QWidget* dialogParent, QString programPath);

    void editSettings(const QString& settingsPath);
    void startSleep();
    void showAbout();
    void showHelp();

private:
    QWidget* dialogParent_;
    QString programPath_;
    HelpDialog* helpDialog_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
};
