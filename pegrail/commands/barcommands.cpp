// SPDX-License-Identifier: MIT
#include "commands/barcommands.h"

#include "commands/aboutdialog.h"
#include "commands/helpdialog.h"
#include "common/opener.h"
#include "common/pathparts.h"

#include <QDir>
#include <QFileDialog>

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

QString BarCommands::chooseFileForButton(int button)
{
    if (!fileDialog_) {
        fileDialog_ = new QFileDialog(dialogParent_);
        fileDialog_->setObjectName(QStringLiteral("ButtonFileDialog"));
        fileDialog_->setOption(QFileDialog::DontUseNativeDialog);
        fileDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        fileDialog_->setFileMode(QFileDialog::ExistingFile);
        fileDialog_->setDirectory(QDir::homePath());
        // Programs and documents alike: every file.
        fileDialog_->setNameFilter(tr("Programs and Documents") + QStringLiteral(" (*)"));
    }
    fileDialog_->setWindowTitle(tr("Choose a Program or Document for Button %1").arg(button));
    if (fileDialog_->exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = fileDialog_->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
