// The small commands of the menu: Edit, Sleep, About, Help and Exit.
#include "bar.h"

#include "opener.h"
#include "aboutdialog.h"
#include "helpdialog.h"

void Bar::editSettings()
{
    // The desktop's text editor, given the settings path as one argument whatever it holds.
    openFileAs(settingsPath(), QStringLiteral("text/plain"));
}

void Bar::startSleep()
{
    // The sleep program beside the bar, never one found on the search path; no arguments.
    openFile(folderOf(programPath_) + QStringLiteral("sleep"));
}

void Bar::showAbout()
{
    if (!aboutDialog_)
        aboutDialog_ = new AboutDialog(this);
    aboutDialog_->exec();
}

void Bar::showHelp()
{
    if (!helpDialog_)
        helpDialog_ = new HelpDialog(this);
    helpDialog_->exec();
}

void Bar::exitBar()
{
    close();
}
