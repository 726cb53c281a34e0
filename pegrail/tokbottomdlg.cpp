/*
 * Sets the help dialog's object name and its window title.
 */
#include "tokbottomdlg.h"

TOKBottomDlg::TOKBottomDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("Help"));
}
