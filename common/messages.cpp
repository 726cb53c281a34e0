// SPDX-License-Identifier: MIT
#include "messages.h"

#include "application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Messages {
namespace {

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
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString withFullStop(const QString& text)
{
    if (text.endsWith(QLatin1Char('.')))
        return text;
    return text + QLatin1Char('.');
}

QString visible(const QString& value)
{
    QString shown;
    shown.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u != 0x7F) {
            shown.append(c);
            continue;
        }
        switch (u) {
        case 0: shown.append(QLatin1String("\\0")); break;
        case '\t': shown.append(QLatin1String("\\t")); break;
        case '\r': shown.append(QLatin1String("\\r")); break;
        case '\n': shown.append(QLatin1String("\\n")); break;
        default: shown.append(QLatin1String("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        }
    }
    return shown;
}

void showError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), withFullStop(text), QMessageBox::Ok, ownerWindow());
    box.exec();
}

} // namespace Messages
