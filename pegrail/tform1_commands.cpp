// The small commands of the menu: Edit, Sleep, About, Help and Exit.
#include "tform1.h"

#include "opener.h"
#include "taboutbox.h"
#include "tokbottomdlg.h"

void TForm1::Edit1Click()
{
    // The desktop's text editor, given the settings path as one argument whatever it holds.
    openFileAs(settingsPath(), QStringLiteral("text/plain"));
}

void TForm1::Sleep1Click()
{
    // The sleep program beside the bar, never one found on the search path; no arguments.
    openFile(folderOf(programPath_) + QStringLiteral("sleep"));
}

void TForm1::About1Click()
{
    if (!AboutBox)
        AboutBox = new TAboutBox(this);
    AboutBox->exec();
}

void TForm1::Help1Click()
{
    if (!OKBottomDlg)
        OKBottomDlg = new TOKBottomDlg(this);
    OKBottomDlg->exec();
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Image12Click()
{
    close();
}
