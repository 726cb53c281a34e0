// SPDX-License-Identifier: MIT
#include "common/messages.h"

#include "common/application.h"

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

// A run of characters longer than this is a path or a value, not a word: it may break anywhere,
// else the box grows as wide as it and the screen cuts it off.
constexpr qsizetype BreakableLength = 40;
// Of a longer one, this many characters of its start and of its end are shown, and its middle
// left out, so that the box stays a few lines high.
constexpr qsizetype ShownEachSide = 160;

// A break point that shows nothing.
constexpr char16_t ZeroWidthSpace = 0x200B;

// The first n characters, or one fewer where the nth would split a surrogate pair.
qsizetype wholeCharacters(QStringView text, qsizetype n)
{
    return n > 0 && n < text.size() && text[n - 1].isHighSurrogate() ? n - 1 : n;
}

QString withoutItsMiddle(QStringView word)
{
    if (word.size() <= 2 * ShownEachSide)
        return word.toString();
    const qsizetype start = wholeCharacters(word, ShownEachSide);
    const qsizetype end = word.size() - wholeCharacters(word, ShownEachSide);
    return word.first(start).toString() + QChar(0x2026) + word.sliced(end).toString();
}

QString breakableAnywhere(const QString& word)
{
    QString broken;
    broken.reserve(word.size() * 2);
    for (qsizetype i = 0; i < word.size(); ++i) {
        broken += word[i];
        if (i + 1 < word.size() && !word[i].isHighSurrogate())
            broken += QChar(ZeroWidthSpace);
    }
    return broken;
}

// The text as a box shows it within the screen's width: each long run of characters made to
// wrap, and a very long one shortened in its middle.
QString fittedToTheScreen(const QString& text)
{
    QString fitted;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end == at) {
            fitted += text[at++];
            continue;
        }
        const QStringView word = QStringView(text).sliced(at, end - at);
        fitted += word.size() > BreakableLength ? breakableAnywhere(withoutItsMiddle(word)) : word.toString();
        at = end;
    }
    return fitted;
}

} // namespace

void showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), fittedToTheScreen(text), QMessageBox::Ok, ownerWindow());
    box.exec();
}

Answer askYesNo(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, fittedToTheScreen(text), QMessageBox::Yes | QMessageBox::No,
                    ownerWindow());
    box.setDefaultButton(QMessageBox::Yes);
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
    QMessageBox box(QMessageBox::Critical, applicationTitle(), fittedToTheScreen(withFullStop(text)), QMessageBox::Ok,
                    ownerWindow());
    box.exec();
}

} // namespace Messages
