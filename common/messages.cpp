// SPDX-License-Identifier: MIT
#include "messages.h"

#include "application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Messages {
namespace {

// Builds each message box on the stack, over the application's active window, and blocks in exec
// until it is closed. With no window active the owner is null and the box stands alone.
QWidget* ownerWindow()
{
    return QApplication::activeWindow();
}

} // namespace

void showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, ownerWindow());
    box.exec();
}

Answer askYesNo(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, ownerWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape gives No too, although Yes is the default button.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString withFullStop(const QString& text)
{
    // "Failed" becomes "Failed.", while "Wait..." stays as it is.
    if (text.endsWith(QLatin1Char('.')))
        return text;
    return text + QLatin1Char('.');
}

void showError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), withFullStop(text), QMessageBox::Ok, ownerWindow());
    box.exec();
}

} // namespace Messages
