// SPDX-License-Identifier: MIT
#include "barcommands.h"

#include "aboutdialog.h"
#include "helpdialog.h"
#include "opener.h"
#include "pathparts.h"

BarCommands::BarCommands(QWidget* dialogParent, QString programPath)
    : dialogParent_(dialogParent)
    , programPath_(std::move(programPath))
{
}

void BarCommands::editSettings(const QString& settingsPath)
{
    // The desktop's text editor, given the settings path as one argument whatever it holds.
    openFileAs(settingsPath, QStringLiteral("text/plain"));
}

void BarCommands::startSleep()
{
    // The sleep program beside the bar, never one found on the search path; no arguments.
    openFile(folderOf(programPath_) + QStringLiteral("sleep"));
}

void BarCommands::showAbout()
{
    if (!aboutDialog_)
        aboutDialog_ = new AboutDialog(dialogParent_);
    aboutDialog_->exec();
}

void BarCommands::showHelp()
{
    if (!helpDialog_)
        helpDialog_ = new HelpDialog(dialogParent_);
    helpDialog_->exec();
}
