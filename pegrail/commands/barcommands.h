// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

class AboutDialog;
class HelpDialog;
class QFileDialog;
class QWidget;

// The menu's small commands: "Edit" (the settings file in the desktop's text editor), "Sleep"
// (the sleep beside the bar), "About" and "Help" (made on first use, kept for the run); and the
// keyboard's way to a file for a button.
class BarCommands {
    Q_DECLARE_TR_FUNCTIONS(BarCommands)

public:
    BarCommands(QWidget* dialogParent, QString programPath);

    void editSettings(const QString& settingsPath);
    void startSleep();
    void showAbout();
    void showHelp();
    // A file for a button, chosen in a file dialog that starts in the home folder, lists every
    // file (programs and documents alike) and takes a typed path; the empty text when the user
    // cancelled.
    QString chooseFileForButton(int button);

private:
    QWidget* dialogParent_;
    QString programPath_;
    HelpDialog* helpDialog_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
    QFileDialog* fileDialog_ = nullptr;
};
