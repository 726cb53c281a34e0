// The handlers of the window's buttons, the banner and the delay timer.
#include "tform1.h"

#include "integertext.h"
#include "launchtimer.h"
#include "messages.h"
#include "homepage.h"
#include "opener.h"
#include "pathparts.h"

#include <QFileDialog>
#include <QLineEdit>

void TForm1::Select_ProClick()
{
    if (OpenDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = OpenDialog1->selectedFiles();
    if (chosen.isEmpty())
        return;
    selectedFile_ = chosen.first();
    Sleep_Time->setFocus();
}

void TForm1::PutClick()
{
    if (selectedFile_.isEmpty()) {
        Messages::showMessage(QString::fromLatin1(NoProgramText));
        return;
    }
    if (Sleep_Time->text().isEmpty()) {
        Messages::showMessage(QString::fromLatin1(NoTimeText));
        Sleep_Time->setFocus();
        return;
    }
    // Text that is not a number raises the conversion error, which the error box shows.
    const int minutes = StrToInt(Sleep_Time->text());
    if (minutes < 0 || minutes > MaxMinutes) {
        Messages::showMessage(minutesRangeText());
        Sleep_Time->setFocus();
        return;
    }
    Timer1->setInterval(minutes * minuteLength_);
    Timer1->setEnabled(true);
    hideAtEdge();
}

void TForm1::Timer1Timer()
{
    // The file and the parameters are the ones in place now, not when the delay was set.
    const QString file = selectedFile_;
    const QString folder = folderOf(file);
    Timer1->setEnabled(false);
    openFile(file, Pars->text(), folder);
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing ends sleep, and with it the pending launch.
    Timer1->setEnabled(false);
    QWidget::closeEvent(event);
}

void TForm1::BitBtn1Click()
{
    if (Messages::askYesNo(QString::fromLatin1(CloseQuestion), QString::fromLatin1(CloseCaption)) == Messages::IdYes)
        close();
}

void TForm1::BitBtn2Click()
{
    Messages::showMessage(helpText());
}

void TForm1::Image2Click()
{
    openFile(QString::fromLatin1(HomePageUrl));
}
