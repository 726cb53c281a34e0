// SPDX-License-Identifier: MIT
#include "support/dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

DialogDriver::DialogDriver()
{
    // A modal dialog blocks the code that opened it but still runs an event loop, so this timer
    // keeps firing and can answer from inside.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &DialogDriver::poll);
    timer_.start();
}

DialogDriver::~DialogDriver() = default;

void DialogDriver::answer(Answer answer)
{
    answers_.append(std::move(answer));
}

void DialogDriver::press(QMessageBox::StandardButton button)
{
    answer([button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box && box->button(button))
            box->button(button)->click();
    });
}

void DialogDriver::typeFileName(const QString& path)
{
    answer([path](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->close();
            return;
        }
        name->setText(path);
        // What the file list still holds selected from an earlier choice would win over the
        // typed name; the typed one is chosen whole, as Return takes it.
        if (auto* chooser = qobject_cast<QFileDialog*>(dialog))
            chooser->selectFile(path);
        // Accepted as Return would, but past the completion list, which may take the key.
        auto* files = static_cast<QDialog*>(dialog);
        files->accept();
        // A path the dialog refused leaves it open: closed, the test sees nothing was chosen.
        if (files->isVisible())
            files->reject();
    });
}

void DialogDriver::forgetCurrent()
{
    current_ = nullptr;
}

// Only message boxes have their text recorded; other dialogs add an empty string here.
QStringList DialogDriver::texts() const
{
    QStringList result;
    for (const SeenDialog& dialog : seen_)
        result.append(dialog.text);
    return result;
}

void DialogDriver::poll()
{
    // A dialog shown again after it closed counts as a new one.
    if (current_ && !current_->isVisible())
        current_ = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == current_ || !modal->isVisible())
        return;
    current_ = modal;
    // Closed and shown again between two polls, a dialog is a new one all the same.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        connect(dialog, &QDialog::finished, this, &DialogDriver::forgetCurrent, Qt::UniqueConnection);

    SeenDialog seen;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.objectName = modal->objectName();
    seen.title = modal->windowTitle();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box) {
        // As it reads: without the break points that let a long path wrap.
        seen.text = box->text().remove(QChar(0x200B));
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text().remove(QLatin1Char('&')));
    }
    seen_.append(seen);

    if (!answers_.isEmpty()) {
        answers_.takeFirst()(modal);
        return;
    }
    if (box) {
        QAbstractButton* button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        if (button)
            button->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}
