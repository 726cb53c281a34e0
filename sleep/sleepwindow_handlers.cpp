// SPDX-License-Identifier: MIT
// The handlers of the window's buttons, the banner and the delay timer: "Select...", "Put to
// Sleep" (a program chosen, the minutes a whole number from 0 to MaxMinutes, 35791), the
// timer's launch, "Close", "Help" and the banner's home page.
#include "sleep/sleepwindow.h"

#include "common/edgehider.h"
#include "common/homepage.h"
#include "common/integertext.h"
#include "common/messages.h"
#include "common/opener.h"
#include "common/pathparts.h"
#include "sleep/launchtimer.h"
#include "sleep/programchooser.h"

#include <QLineEdit>

void SleepWindow::selectProgram()
{
    // Cancelling keeps the earlier choice.
    const QString chosen = chooser_->choose();
    if (chosen.isEmpty())
        return;
    selectedFile_ = chosen;
    minutesEdit_->setFocus();
}

void SleepWindow::putToSleep()
{
    if (selectedFile_.isEmpty()) {
        Messages::showMessage(tr("You have to select a program to put to sleep."));
        return;
    }
    if (minutesEdit_->text().isEmpty()) {
        Messages::showMessage(tr("You have to enter the time you want the program to sleep."));
        minutesEdit_->setFocus();
        return;
    }
    // Text that is not a number raises the conversion error, which the error box shows.
    const int minutes = integerFromText(minutesEdit_->text());
    if (minutes < 0 || minutes > MaxMinutes) {
        Messages::showMessage(minutesRangeText());
        minutesEdit_->setFocus();
        return;
    }
    delayTimer_->setInterval(minutes * minuteLength_);
    delayTimer_->setEnabled(true);
    hider_->hideAtEdge();
}

void SleepWindow::launchSleepingProgram()
{
    // The file and the parameters are the ones in place now, not when the delay was set.
    const QString file = selectedFile_;
    const QString folder = folderOf(file);
    delayTimer_->setEnabled(false);
    openFile(file, parametersEdit_->text(), folder);
    close();
}

void SleepWindow::closeEvent(QCloseEvent* event)
{
    // Closing ends sleep, and with it the pending launch.
    delayTimer_->setEnabled(false);
    QWidget::closeEvent(event);
}

void SleepWindow::askToClose()
{
    if (Messages::askYesNo(tr("Are you sure you want to Close Sleep?"), tr("Close Sleep?")) == Messages::Answer::Yes)
        close();
}

void SleepWindow::showHelp()
{
    Messages::showMessage(helpText());
}

void SleepWindow::openHomePage()
{
    openFile(QString::fromLatin1(HomePageUrl));
}
